#pragma once
// Prints measured results as a table that looks like the results view: the view's visible
// columns in its order and widths, the model's texts and cell colours, and on every page a
// header with the product, the page number, the print time and the logo, then the column
// headers. The page is scaled so that the table is as wide as the page and 1000 units high.

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QVector>

#include <memory>

class QPainter;
class QPrinter;
class QTableView;
class mdl_FastenerData;

class hlp_QXprinter : public QObject {
    Q_OBJECT

public:
    explicit hlp_QXprinter(QObject* parent = nullptr);
    ~hlp_QXprinter() override;

    std::unique_ptr<QPrinter> printer;
    QDateTime printTime;
    QFont font;
    int x = 0;
    int y = 0;
    int pageNumber = 1;
    double pageHeight = 1000.0;
    double tableWidth = 0.0;

public slots:
    void setPageMargins(double left, double top, double right, double bottom);
    void setPageSize(QPageSize paperSize);
    void setPageOrientation(QPageLayout::Orientation orientation);
    // Shows the print dialog and, when it is accepted, prints the model rows RowsToPrint in
    // that order as PrintTable shows them. IdIsHidden: the view's proxy leaves out the
    // model's column 0, so view column c shows model column c + 1.
    void print(QTableView* PrintTable, mdl_FastenerData* PrintModel, QVector<int> RowsToPrint,
               bool IdIsHidden);
    void reset();

private:
    struct Column {
        int logical;
        int modelColumn;
        int width;
    };

    void paintPageHeader(QPainter& painter);
    void paintTableHeader(QPainter& painter, const QTableView& view, const mdl_FastenerData& model,
                          const std::vector<Column>& columns);
    void paintRow(QPainter& painter, const mdl_FastenerData& model, int modelRow, int height,
                  const std::vector<Column>& columns);
};
