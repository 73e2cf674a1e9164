// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace bv::test {

// A thumbnail as thumbnailers write one: a small PNG with the file's URI in
// a "Thumb::URI" text chunk, plain (tEXt, as GNOME writes it) or compressed
// (Qt writes a long text as zTXt).
inline QByteArray ThumbnailPng(const QString& uri, bool plain = false) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    if (!uri.isEmpty() && !plain) image.setText(QStringLiteral("Thumb::URI"), uri);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    QByteArray bytes = png.data();
    if (plain && !uri.isEmpty()) {
        // After the signature and the header chunk; the readers tested here
        // do not need the checksum.
        const QByteArray data = "Thumb::URI" + QByteArray(1, '\0') + uri.toUtf8();
        QByteArray chunk(4, '\0');
        qToBigEndian(quint32(data.size()), chunk.data());
        bytes.insert(8 + 25, chunk + "tEXt" + data + QByteArray(4, '\0'));
    }
    return bytes;
}

}  // namespace bv::test
