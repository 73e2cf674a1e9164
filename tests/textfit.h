// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace bv::test {

// Every text a window shows, measured with the font of the control that
// shows it against the room that control gives it: labels (wrapped or not,
// with their margins and indent), push buttons, the captions painted on the
// picture buttons, line boxes (less their inner margins, and less any icon
// or button laid over them), text boxes (their laid-out document against
// their view), visible grid headers and grid cells. One line for each text
// that does not fit, naming the control and the pixels missing.
QStringList TextsThatDoNotFit(const QWidget* window);

}  // namespace bv::test
