#include "WinHelpers.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <iostream>
#include <limits>

#include <locale.h>
#include <string.h>

#include "TemplateScanner.h"

namespace WinHelpers {

namespace {

struct EscapeKey {
    char letter;
    quint16 virtualKey;
};

// The closed table of escapes; case matters.
constexpr std::array<EscapeKey, 9> kEscapeKeys{{
    {'b', kVkBack},
    {'d', kVkDown},
    {'e', kVkEnd},
    {'h', kVkHome},
    {'l', kVkLeft},
    {'n', kVkReturn},
    {'r', kVkRight},
    {'t', kVkTab},
    {'u', kVkUp},
}};

struct ScanCode {
    quint16 virtualKey;
    quint16 scanCode;
};

// PC scan codes (set 1) of the escape keys, without the extended prefix: what the keyboard
// layout maps these virtual keys to.
constexpr std::array<ScanCode, 9> kScanCodes{{
    {kVkBack, 0x0E},
    {kVkTab, 0x0F},
    {kVkReturn, 0x1C},
    {kVkHome, 0x47},
    {kVkUp, 0x48},
    {kVkLeft, 0x4B},
    {kVkRight, 0x4D},
    {kVkEnd, 0x4F},
    {kVkDown, 0x50},
}};

quint16 scanCodeOf(quint16 virtualKey) {
    for (const ScanCode& entry : kScanCodes)
        if (entry.virtualKey == virtualKey)
            return entry.scanCode;
    return 0;
}

// One character pair per UTF-16 unit. Either half of a surrogate pair cannot be typed as one
// unit; it is logged and left out, its neighbours are typed.
void encodeKeyboardEvents(const QString& text, std::vector<KeyInput>& inputs) {
    for (const QChar unit : text) {
        if (unit.isSurrogate()) {
            qDebug() << "Not typed: UTF-16 unit" << Qt::hex << unit.unicode();
            continue;
        }
        inputs.push_back(KeyInput{0, unit.unicode(), kKeyEventUnicode});
        inputs.push_back(KeyInput{0, unit.unicode(), kKeyEventUnicode | kKeyEventKeyUp});
    }
}

void encodeKeyboardEvent(unsigned int virtualKey, std::vector<KeyInput>& inputs) {
    const auto vk = static_cast<quint16>(virtualKey);
    inputs.push_back(KeyInput{vk, scanCodeOf(vk), kKeyEventScanCode});
    inputs.push_back(KeyInput{vk, scanCodeOf(vk), kKeyEventScanCode | kKeyEventKeyUp});
}

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

class InputListSink : public VirtualKeyboard::TemplateSink {
public:
    InputListSink(std::vector<KeyInput>& inputs) : inputs_(inputs) {}

    void valueText(const QString& text) override { encodeKeyboardEvents(text, inputs_); }
    void character(QChar c) override { encodeKeyboardEvents(QString(c), inputs_); }
    void loneAsterisk() override { character(QLatin1Char('*')); }
    // Lines are typed one after the other; only the escape *n gives an Enter.
    void lineEnd() override {}

    void escape(QChar follower) override {
        for (const EscapeKey& key : kEscapeKeys) {
            if (follower == QLatin1Char(key.letter)) {
                encodeKeyboardEvent(key.virtualKey, inputs_);
                return;
            }
        }
        character(QLatin1Char('*'));
        // A letter that is no escape is typed after the asterisk; anything else is dropped.
        if (isAsciiLetter(follower) || (follower.unicode() > 0x7F && follower.isLetter()))
            character(follower);
    }

private:
    std::vector<KeyInput>& inputs_;
};

KeystrokeBackend* installedBackend = nullptr;

// Ends the transfer on every path out of sendToWindow.
struct TransferEnd {
    KeystrokeBackend& backend;
    ~TransferEnd() { backend.endTransfer(); }
};

}  // namespace

KeystrokeBackend& keystrokeBackend() {
    return installedBackend != nullptr ? *installedBackend : x11KeystrokeBackend();
}

KeystrokeBackend* setKeystrokeBackend(KeystrokeBackend* backend) {
    KeystrokeBackend* previous = installedBackend;
    installedBackend = backend;
    return previous;
}

std::vector<KeyInput> buildInputList(const VirtualKeyboard::WrenchData& data, const QString& formatTemplate) {
    std::vector<KeyInput> inputs;
    inputs.reserve(4 * static_cast<std::size_t>(formatTemplate.size()));
    InputListSink sink(inputs);
    VirtualKeyboard::scanTemplate(data, formatTemplate, sink);
    return inputs;
}

void sendToWindow(const VirtualKeyboard::WrenchData& data, const QString& formatTemplate, WindowHandle target,
                  WindowHandle own) {
    // The whole list is built before the first key goes out, so formatting never stretches
    // the typing.
    const std::vector<KeyInput> inputs = buildInputList(data, formatTemplate);
    const std::size_t count = inputs.size();
    KeystrokeBackend& backend = keystrokeBackend();
    const TransferEnd end{backend};

    std::cout << "Sending " << count << " inputs \n";
    if (count <= kMaxSingleCall) {
        std::cout << "Sending all INPUTs at once" << '\n';
        if (backend.focusTarget(target, own)) {
            const quint32 sent = backend.send(inputs.data(), count);
            std::cout << "Sent " << sent << " events \n";
        }
        std::cout.flush();
        return;
    }

    const std::size_t fullBatches = count / kBatchSize;
    const std::size_t remainder = count % kBatchSize;
    std::cout << "Sending INPUTs in " << fullBatches + (remainder != 0 ? 1 : 0) << " batches" << '\n';
    quint32 total = 0;
    for (std::size_t offset = 0; offset < count; offset += kBatchSize) {
        if (!backend.focusTarget(target, own))
            break;
        const std::size_t batch = std::min(kBatchSize, count - offset);
        const quint32 sent = backend.send(inputs.data() + offset, batch);
        total += sent;
        std::cout << "Sent " << sent << " events \n";
    }
    std::cout << "Total events sent: " << total << '\n';
    std::cout.flush();
}

void sendTextToWindow(const std::string& text, WindowHandle target) {
    std::vector<KeyInput> inputs;
    inputs.reserve(4 * text.size());
    encodeKeyboardEvents(QString::fromLatin1(text.data(), static_cast<int>(text.size())), inputs);
    KeystrokeBackend& backend = keystrokeBackend();
    const TransferEnd end{backend};
    quint32 sent = 0;
    if (backend.focusTarget(target, 0))
        sent = backend.send(inputs.data(), inputs.size());
    else
        std::cout << "SetForegroundWindow has returned 0 (not brought to the foreground)" << '\n';
    std::cout << (sent != inputs.size() ? "Sending inputs has failed" : "Input sent") << std::endl;
}

std::string formatErrorMessage(unsigned long errorCode) {
    if (errorCode > static_cast<unsigned long>(std::numeric_limits<int>::max()))
        return std::string();
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string text = strerror_l(static_cast<int>(errorCode), cLocale);
    // glibc names every number it has no text for "Unknown error <n>".
    if (text.rfind("Unknown error", 0) == 0)
        return std::string();
    return text + "\n";
}

}  // namespace WinHelpers
