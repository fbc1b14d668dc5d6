// Renders one of our manuals from its text source into the PDF the help button opens.
// Runs at build time: render_manual <source.txt> <manual.pdf>.
//
// The source is UTF-8 text with three kinds of lines: "# " starts the title, "## " a section
// heading, "- " an item of a list; other lines are running text, and an empty line ends a
// paragraph.

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <cstdio>

namespace {

QString toHtml(const QString& source) {
    QString html = QStringLiteral("<html><body>");
    QString paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.isEmpty()) {
            html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
            paragraph.clear();
        }
    };
    auto endList = [&] {
        if (inList) {
            html += QStringLiteral("</ul>");
            inList = false;
        }
    };
    for (const QString& raw : source.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("## "))) {
            endParagraph();
            endList();
            html += QStringLiteral("<h2>") + line.mid(3).toHtmlEscaped() + QStringLiteral("</h2>");
        } else if (line.startsWith(QLatin1String("# "))) {
            endParagraph();
            endList();
            html += QStringLiteral("<h1>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</h1>");
        } else if (line.startsWith(QLatin1String("- "))) {
            endParagraph();
            if (!inList) {
                html += QStringLiteral("<ul>");
                inList = true;
            }
            html += QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>");
        } else if (line.isEmpty()) {
            endParagraph();
            endList();
        } else {
            endList();
            paragraph += paragraph.isEmpty() ? line : QLatin1Char(' ') + line;
        }
    }
    endParagraph();
    endList();
    return html + QStringLiteral("</body></html>");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.txt> <manual.pdf>\n", argv[0]);
        return 2;
    }
    // No display at build time; the offscreen platform is enough to lay out and paint text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll());

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(text.section(QLatin1Char('\n'), 0, 0).mid(2));
    writer.setCreator(QStringLiteral("Quelvix"));

    QTextDocument document;
    document.setHtml(toHtml(text));
    document.print(&writer);

    QFile written(QString::fromLocal8Bit(argv[2]));
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "render_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
