#pragma once
// The words a technician reads around a setting's control, in the language
// now on screen: the control's own text (a check box's), the label beside
// or above it in its layout, and the titles of the group boxes around it.

#include <QStringList>

#include "app/widgets/setting_place.h"

class QWidget;

namespace krx {

QStringList SettingCaptions(const SettingPlace& place, const QWidget& page);

}  // namespace krx
