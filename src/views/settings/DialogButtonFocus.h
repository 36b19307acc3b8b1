#pragma once

#include "views/widgets/AppKey.h"

namespace orvane {

// OK and CANCEL under an option list, for keyboard users: Right (or Tab) steps from the list onto
// OK, Right again onto CANCEL; Left or Up goes back. Up and Down keep stopping at the list's ends.
struct DialogButtonFocus {
    enum Button { None = -1, Ok = 0, Cancel = 1 };
    enum Action { Pass, Handled, PressOk, PressCancel };

    int button = None;

    Action handle(int key) {
        if (button == None) {
            if (key == AppKey::Right || key == AppKey::Tab) {
                button = Ok;
                return Handled;
            }
            return Pass;
        }
        switch (key) {
            case AppKey::Right:
                button = Cancel;
                return Handled;
            case AppKey::Tab:
                button = button == Ok ? Cancel : None;
                return Handled;
            case AppKey::Left:
                button = button == Cancel ? Ok : None;
                return Handled;
            case AppKey::Up:
                button = None;
                return Handled;
            case AppKey::Enter:
            case AppKey::Space:
                return button == Ok ? PressOk : PressCancel;
            default:
                return key == AppKey::Escape ? Pass : Handled;
        }
    }
};

}  // namespace orvane
