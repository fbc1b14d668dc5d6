// Reading joint tables back from CSV files: which language a header row is in, where each
// column stands in the file, and one joint setting built from each data row. The cells are
// the texts the joint table shows (mdl_FastenerSettings.cpp), so every reading here undoes
// one formatting there: units and signs around tolerances, the torque multiplier applied to
// torques, the locale's decimal point.

#include <QDateTime>
#include <QTranslator>

#include <cmath>
#include <limits>

#include "models/mdl_FastenerSettings.h"
#include "presentation/EnumTranslator.h"
#include "store/QXlib_StoreAdapter.h"

namespace {

// Column names of exported joint tables by language, in this order: a later name replaces
// the code of an earlier equal one ("Auteur" ends as Dutch). Some names carry the doubled
// blank that a header text with a blank before its line break leaves.
struct HeaderNames {
    const char* code;
    std::initializer_list<const char*> names;
};
const HeaderNames kHeaderNames[] = {
    {"de",
     {"Drehmoment Soll", "Drehmomenttoleranz", "Drehwinkel Soll", "Drehwinkeltoleranz", "Winkelstartmoment",
      "Einheit", "Bemerkung", "Schlüsseltyp", "Kraftvervielfältiger", "Festschraubenerkennung",
      "Einsteckwerkzeug", "Erstelldatum", "Zielwert", "Toleranz", "Direktschraubfall", "Vorwarnung"}},
    {"en",
     {"Method", "Target torque", "Torque tolerance", "Target angle", "Angle tolerance", "Snug point", "Unit",
      "Author", "Remark", "Wrench type", "Torque  multiplier", "Fixed fastener detection", "Adaption",
      "Creation date", "Target value", "Tolerance", "Direct setting", "Prewarning"}},
    {"es",
     {"Nombre", "Método", "Modo", "Par de apriete nominal", "Tolerancia del par de apriete",
      "Ángulo de apriete nominal", "Tolerancia del ángulo de apriete", "Par de acoplamiento", "Unidad",
      "Observación", "Tipo de llave", "Multiplicador de fuerza",
      "Detección de tornillo ya apretado Par de apriete", "Útil acoplable", "Fecha de creación",
      "Valor objetivo", "Tolerancia", "Tarea de  atornillado directo", "Umbral de preaviso"}},
    {"fr",
     {"Nom", "Procédé", "Valeur de consigne couple", "Tolérance du couple", "Consigne angle de rotation",
      "Tolérance  angle de rotation", "Couple  d'assemblage", "Unité", "Auteur", "Remarque", "Type de clé",
      "Multiplicateur couple", "Détection  vis déjà  serrée couple", "Embout", "Date de création",
      "Valeur cible", "Tolérance", "Cas de  vissage direct", "Seuil d'alerte"}},
    {"it",
     {"Nome",
      "Metodo",
      "Modalità",
      "Coppia nominale",
      "Tolleranza coppia",
      "Angolo rotazione nominale",
      "Tolleranza angolo rotazione",
      "Coppia prevalente",
      "Unità",
      "Autore",
      "Annotazione",
      "Tipo chiave",
      "Moltiplicatore di forza",
      "Rilevamento serraggio saldo",
      "Utensile ad innesto",
      "Data creazione",
      "Valore target",
      "Tolleranza",
      "Situazione avvitatura diretta",
      "Soglia preavviso"}},
    {"nl",
     {"Naam", "Methode", "Instelmoment", "Aanhaalmoment tolerantie", "Instel draaiingshoek",
      "Draaiingshoek tolerantie", "Voegmoment", "Eenheid", "Auteur", "Opmerking", "Sleutel type",
      "Krachtvermeerderaar", "Fixed fastener herkenning", "Insteekgereedschap", "Creatiedatum",
      "Streefwaarde", "Tolerantie", "Directe schroefverbinding", "Voorwaarschuwing"}},
};

// Header cells that name no language: German words other languages use as well.
const char* const kLanguageNeutralPrefixes[] = {"Id", "Name", "Methode", "Modus", "Autor"};

// Language codes by language index.
const char* const kLanguageCodes[] = {"de", "en", "fr", "es", "it", "pl", "nl"};

constexpr int kImportedColumns = 21;
// Source texts of columns 0 to 20 of the joint table header.
const char* const kHeaderSources[kImportedColumns] = {
    "Id",
    "Name",
    "Methode",
    "Modus",
    "Drehmoment\nSoll",
    "Drehmoment-\ntoleranz",
    "Drehwinkel\nSoll",
    "Drehwinkel-\ntoleranz",
    "Winkelstartmoment",
    "Einheit",
    "Autor",
    "Bemerkung",
    "Schlüsseltyp",
    "Kraftvervielfältiger",
    "Festschrauben-\nerkennung",
    "Einsteck-\nwerkzeug",
    "Erstelldatum",
    "Zielwert",
    "Toleranz",
    "Direktschraubfall",
    "Vorwarnung",
};

// Keys of the cells a row is read by: the joint table's column numbers.
enum Key {
    kName = 1,
    kMethod = 2,
    kMode = 3,
    kTorque = 4,
    kTorqueTolerance = 5,
    kAngle = 6,
    kAngleTolerance = 7,
    kJoining = 8,
    kUnit = 9,
    kAuthor = 10,
    kRemark = 11,
    kWrenchType = 12,
    kMultiplier = 13,
    kFixing = 14,
    kExtension = 15,
    kCreated = 16,
    kPreWarning = 20,
};

// Fixed positions of the files of earlier program versions.
constexpr int kOldFixingTorque = 14;
constexpr int kOldFixingAngle = 15;
constexpr int kOldExtension = 16;
constexpr int kOldCreated = 17;
constexpr int kOldFixingOn = 21;
constexpr int kOldPreWarning = 23;

constexpr int kMethodTorque = 1;
constexpr int kMethodAngle = 2;
constexpr int kTypeCode35QK = 24;
constexpr int kNoFamily = 255;

// Symbols of the torque units; "cN·m" goes before "N·m", which it contains.
const char* const kUnitSymbols[] = {"cN·m", "N·m", "in·lb", "ft·lb", "in·oz", "ft·oz"};
constexpr int kUnitCount = 6;

QString removeUnitSymbols(QString text) {
    for (const char* symbol : kUnitSymbols) {
        text.remove(QString::fromUtf8(symbol));
    }
    return text;
}

// A file number: comma or point, 0 when the text is none.
double number(QString text, bool* ok = nullptr) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return static_cast<double>(text.trimmed().toFloat(ok));
}

// value × scale rounded half away from zero to a whole number; clamped so that no file value,
// however large, overflows the stored integer.
int scaled(double value, double scale) {
    double x = value * scale;
    x = value > 0 ? x + 0.5 : x - 0.5;
    x = std::trunc(x);
    if (!(x > std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (!(x < std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(x);
}

struct Tolerance {
    int mode = 0;
    double lower = 0.0;
    double upper = 0.0;
};

// Reads a tolerance as the table writes it: "-/-" none, "-a% / +b%" percent, "-a / +b"
// deviations (whatever their size), any other pair the limits "a / b" around target. False
// when the text is not a pair.
bool readTolerance(QString text, bool torque, double target, Tolerance& tolerance) {
    tolerance = Tolerance();
    if (text.contains(QStringLiteral("-/-"))) {
        return true;
    }
    text = torque ? removeUnitSymbols(text) : text.remove(QStringLiteral("°"));
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2) {
        return false;
    }
    QString lower = parts[0].trimmed();
    QString upper = parts[1].trimmed();
    const bool percent = text.contains(QLatin1Char('%'));
    const bool deviations = lower.startsWith(QLatin1Char('-')) && upper.startsWith(QLatin1Char('+'));
    if (percent || deviations) {
        for (QString* part : {&lower, &upper}) {
            part->remove(QLatin1Char('%'));
            part->remove(QLatin1Char('-'));
            part->remove(QLatin1Char('+'));
        }
        tolerance.mode = percent ? 1 : 2;
        tolerance.lower = number(lower);
        tolerance.upper = number(upper);
        return true;
    }
    if (upper.startsWith(QLatin1Char('+'))) {
        upper.remove(0, 1);
    }
    tolerance.mode = 3;
    tolerance.lower = target - number(lower);
    tolerance.upper = number(upper) - target;
    return true;
}

}  // namespace

void mdl_FastenerSettings::fillHeaderLanguages() {
    for (const HeaderNames& language : kHeaderNames) {
        for (const char* name : language.names) {
            headerLanguages_.insert(QString::fromUtf8(name), QString::fromLatin1(language.code));
        }
    }
}

int mdl_FastenerSettings::languageIndex(const QString& code) {
    for (int index = 0; index < static_cast<int>(std::size(kLanguageCodes)); ++index) {
        if (code == QLatin1String(kLanguageCodes[index])) {
            return index;
        }
    }
    return 0;
}

QString mdl_FastenerSettings::headerLanguage(QStringList& headers) {
    for (const QString& cell : headers) {
        bool neutral = false;
        for (const char* prefix : kLanguageNeutralPrefixes) {
            neutral = neutral || cell.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
        }
        if (neutral) {
            continue;
        }
        const QString code = headerLanguages_.value(cell);
        if (!code.isEmpty()) {
            return code;
        }
    }
    return QString();
}

QMap<int, int> mdl_FastenerSettings::translatedHeaders(QStringList& headers, QString language) {
    QTranslator translator;
    const bool german = language == QLatin1String("de");
    if (!german) {
        translator.load(QStringLiteral(":/Translations/quelvix_") + language + QStringLiteral(".qm"));
    }
    QMap<int, int> positions;
    for (int column = 0; column < kImportedColumns; ++column) {
        QString text = QString::fromUtf8(kHeaderSources[column]);
        if (!german) {
            text = translator.translate("mdl_FastenerSettings", kHeaderSources[column]);
        }
        text.remove(QStringLiteral("-\n"));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // A text the language lacks names no column, not an empty cell.
        positions.insert(column, text.isEmpty() ? -1 : headers.indexOf(text));
    }
    return positions;
}

bool mdl_FastenerSettings::AddFastenerSetting(QStringList& FastenerSetting, bool oldVersion,
                                              QMap<int, int>& positionsList) {
    try {
        QXlib::QXlib_Joint joint;
        if (!readFastenerSetting(FastenerSetting, oldVersion, positionsList, joint) ||
            QXlib::NameUsedByJoint(joint.name)) {
            return false;
        }
        AddFastenerSetting(joint);
        // A joint the store refused has no id.
        return joint.get_StoreAdapter().id != 0;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return false;
    }
}

bool mdl_FastenerSettings::readFastenerSetting(const QStringList& row, bool oldVersion,
                                               const QMap<int, int>& positionsList,
                                               QXlib::QXlib_Joint& joint) {
    // A cell the row does not have reads as empty.
    auto at = [&row](int position) {
        return position >= 0 && position < row.size() ? row[position] : QString();
    };
    auto cell = [&](int key) { return at(positionsList.value(key, 0)); };

    if (row.isEmpty() || row.first().isEmpty()) {
        return false;
    }

    const QString unitText = cell(kUnit);
    int unit = -1;
    for (int code = 0; code < kUnitCount; ++code) {
        if (unitText == EnumTranslator::torqueUnitText(static_cast<unsigned>(code))) {
            unit = code;
        }
    }
    if (unit < 0) {
        return false;
    }

    // The file's torques are multiplied by the torque multiplier: "No" (in the file's language
    // or German) for none.
    const QString multiplierText = cell(kMultiplier).trimmed();
    double multiplier = 1.0;
    if (multiplierText != EnumTranslator::tr("Nein") && multiplierText != QLatin1String("Nein")) {
        bool ok = false;
        multiplier = number(multiplierText, &ok);
        if (!ok || !(multiplier > 0.0)) {
            return false;
        }
    }

    const double targetTorque = number(cell(kTorque));
    const double targetAngle = number(cell(kAngle));

    joint = QXlib::QXlib_Joint();
    const QString name = cell(kName);
    joint.name = name.toStdString();
    joint.is_direct = name.isEmpty();
    joint.unit = unit;
    joint.method = EnumTranslator::measurementModeFromText(cell(kMethod));
    joint.mode = EnumTranslator::funcModeFromText(cell(kMode));

    const int size = EnumTranslator::wrenchSizeCode(cell(kWrenchType));
    if (size >= 0) {
        joint.set_DeviceType(size);
    }
    joint.set_TypeCode(EnumTranslator::wrenchSizeFamily(static_cast<unsigned>(size)));

    joint.torque = scaled(targetTorque / multiplier, 100);
    joint.angle = scaled(targetAngle, 10);
    joint.joining_torque = scaled(number(cell(kJoining)) / multiplier, 100);
    // Values the table shows as "-" for the method come from the wrench size's range.
    if (joint.get_DeviceType() != -1 && joint.get_TypeCode() != kNoFamily) {
        const std::pair<float, float> range = joint.get_TorqueRange();
        if (joint.method == kMethodTorque) {
            joint.angle = 0;
            joint.joining_torque =
                joint.get_TypeCode() == kTypeCode35QK ? 0 : scaled(static_cast<double>(range.first), 100);
        } else if (joint.method == kMethodAngle) {
            joint.torque = scaled(static_cast<double>(range.second), 100);
        }
    }

    // Window limits are read against the targets as stored, which the table shows as "-" where
    // the method does not use them; the file's torques carry the multiplier.
    Tolerance torqueTolerance;
    Tolerance angleTolerance;
    if (!readTolerance(cell(kTorqueTolerance), true, joint.torque / 100.0 * multiplier, torqueTolerance) ||
        !readTolerance(cell(kAngleTolerance), false, joint.angle / 10.0, angleTolerance)) {
        return false;
    }
    joint.tolerance_fun = torqueTolerance.mode;
    joint.tolerance_fun_angle = angleTolerance.mode;
    joint.set_TolLower(scaled(torqueTolerance.lower / multiplier, 10));
    joint.set_TolUpper(scaled(torqueTolerance.upper / multiplier, 10));
    joint.set_TolLowerAngle(scaled(angleTolerance.lower, 10));
    joint.set_TolUpperAngle(scaled(angleTolerance.upper, 10));

    QXlib::QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    store.created_by = cell(kAuthor).toStdString();
    store.created_hint = cell(kRemark).toStdString();

    QString preWarning = oldVersion ? at(kOldPreWarning) : cell(kPreWarning);
    preWarning.remove(QLatin1Char('%'));
    joint.attention = preWarning.toInt();
    joint.torque_multiplier = static_cast<float>(multiplier);

    if (oldVersion) {
        joint.fixing_detection = at(kOldFixingOn) == QLatin1String("Ja");
        if (joint.fixing_detection) {
            joint.fix_detection_torque = scaled(static_cast<double>(at(kOldFixingTorque).toFloat()), 100);
            joint.fix_detection_angle = scaled(static_cast<double>(at(kOldFixingAngle).toFloat()), 10);
        }
    } else {
        // "12.50 N·m  / 30.00 °" or "-".
        QString fixing = cell(kFixing);
        fixing.replace(QLatin1Char(','), QLatin1Char('.'));
        joint.fixing_detection = fixing != QLatin1String("-") && fixing != QLatin1String("0.00");
        if (joint.fixing_detection) {
            const QStringList parts = fixing.split(QLatin1Char('/'));
            QString torque = QStringLiteral("0");
            if (parts.size() >= 2) {
                QString angle = parts[1];
                angle.remove(QStringLiteral("°"));
                joint.fix_detection_angle = scaled(static_cast<double>(angle.trimmed().toFloat()), 10);
                torque = parts[0];
            }
            joint.fix_detection_torque =
                scaled(static_cast<double>(removeUnitSymbols(torque).trimmed().toFloat()), 100);
        }
    }

    joint.extension = static_cast<float>(number(oldVersion ? at(kOldExtension) : cell(kExtension)));

    // A text that is no ISO date leaves the time to the store, which stamps its insert time.
    const QDateTime created =
        QDateTime::fromString(oldVersion ? at(kOldCreated) : cell(kCreated), Qt::ISODate);
    store.created_at = created.isValid() ? created.toSecsSinceEpoch() : 0;
    return true;
}
