// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

// The pictures of the main window, painted in code for this program: sharp
// at any device pixel ratio, nothing copied from elsewhere.
namespace bv::pictures {

enum class ButtonState { Normal, Hover, Pressed };
enum class Glyph { Open, Lock, Unlock, Add, Remove, HideAll, UnhideAll };

// A picture button of `size` logical pixels with its caption and glyph.
QPixmap Button(Glyph glyph, const QString& caption, QSize size, ButtonState state);
// The font and the box of a button's caption, in the button's own pixels.
// A caption too long for one line of the box (as a translation may be) is
// broken over two, in a smaller size where two lines need it.
QFont CaptionFont(QSize size, const QString& caption);
QRectF CaptionRect(QSize size);
// How a caption is set in its box.
constexpr int kCaptionFlags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
// The title picture above the grid.
QPixmap Title(QSize size);
// Row icons of the grid (a closed and an open folder) and the 16x16 state icons.
QPixmap RowIcon(bool hidden);
QPixmap StateIcon(bool hidden);

}  // namespace bv::pictures
