// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextOption>
#include <functional>

namespace bv {

// The windows were laid out for Tahoma, Arial and MS Sans Serif, faces a
// Linux desktop lacks. Each is asked for under its own name and answered by
// an installed face of near the same widths (Liberation Sans, DejaVu Sans),
// so that texts fill their fixed boxes as they were meant to. Runs once;
// later calls do nothing.
void InstallFontSubstitutes();

// A window's font by the face and size its layout was made for; the
// substitutes are in place before it is made. The size is kept in pixels at
// the layouts' 96 DPI (9.75 pt is 13 px), as their boxes are: a desktop
// that counts more dots to the inch must not grow the text out of them.
QFont WindowFont(const char* designFace, qreal points, bool bold);

// Whether plain text in `font`, wrapped as a text box wraps it, fits `room`
// whole with `margin` pixels kept free on every side.
bool PlainTextFits(const QString& text, const QFont& font, QSize room, qreal margin,
                   QTextOption::WrapMode wrap = QTextOption::WordWrap);

// The longest of the texts `shortened` makes for a width (of the part it
// shortens, in pixels, from 0 to `widest`) that still fits `room`.
QString ShortenedToFit(const std::function<QString(int width)>& shortened, int widest,
                       const QFont& font, QSize room, qreal margin,
                       QTextOption::WrapMode wrap = QTextOption::WordWrap);

// `font` at the largest size, from its own down to `smallest` points a
// pixel at a time, at which the text fits `room`; `smallest` when none does.
// With NoWrap no line may be wider than the room either.
QFont FittingFont(const QString& text, QFont font, QSize room, qreal margin, qreal smallest,
                  QTextOption::WrapMode wrap = QTextOption::WordWrap);

}  // namespace bv
