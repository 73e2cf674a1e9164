// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace bv {

// The layout is given in twips: 1440 to the inch, 15 to a logical pixel at 96 DPI.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
constexpr int Twips(int pixels) {
    return pixels * 15;
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace bv
