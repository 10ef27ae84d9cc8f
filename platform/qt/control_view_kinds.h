#pragma once

#include <memory>

#include "platform/qt/control_view.h"

// The widget families behind makeControlView, one file each.
namespace tallimer::platform::qt {

// Static text, picture, group box and edit box.
std::unique_ptr<ControlView> makeTextView(const Control& control, QWidget* parent,
                                          ControlActions& actions);
// Push, image, check and radio buttons.
std::unique_ptr<ControlView> makeButtonView(const Control& control, QWidget* parent,
                                            ControlActions& actions);
// Drop-down list, list box and tab control.
std::unique_ptr<ControlView> makeListView(const Control& control, QWidget* parent,
                                          ControlActions& actions);
// Date picker and up-down spinner.
std::unique_ptr<ControlView> makePickerView(const Control& control, QWidget* parent,
                                            ControlActions& actions);

}  // namespace tallimer::platform::qt
