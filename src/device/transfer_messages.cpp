/*
 * Supplies the transfer status texts, looked up by index, and the RGB values of the status
 * colours.
 */
#include "device/transfer_messages.h"

#include "config/interface_texts.h"
#include "device/text_bridge.h"

namespace krx {

QStringList TransferMessages() {
    return ToQStringList(BuiltInInterfaceTexts().transferMessages);
}

QString BadAreaMessage() { return QStringLiteral("Ошибка идентификатора области FLASH памяти"); }

// Colours as 0xRRGGBB; Black and any value outside the enum give 0x000000.
std::uint32_t StatusColourRgb(StatusColour colour) {
    switch (colour) {
        case StatusColour::Blue:
            return 0x0000FF;
        case StatusColour::Red:
            return 0xFF0000;
        case StatusColour::Black:
            break;
    }
    return 0x000000;
}

QString MessageAt(const QStringList& messages, int index) {
    // An index outside the list gives an empty text rather than failing.
    if (index < 0 || index >= messages.size()) {
        return QString();
    }
    return messages.at(index);
}

}  // namespace krx
