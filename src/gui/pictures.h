// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's pictures, all drawn here rather than loaded, so they look the same on every system.

// The two pictures of the check images, 16 x 16 and opaque: a dark red ring on white, with a lambda
// inside for the checked one. Made on first use and shared by every check image.
const QPixmap& checkedPicture();
const QPixmap& uncheckedPicture();
// The picture for a screen of the given device pixel ratio: the ready pixels at 1, drawn sharp above.
QPixmap checkPicture(bool checked, qreal ratio);
// The same on a dark desktop's `background`: a light ink with a contrast of at least 3:1 against it.
QPixmap checkPictureOn(bool checked, qreal ratio, const QColor& background, const QColor& text);
// The contrast ratio of two colours (1 to 21), as the accessibility guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);
// The drawing they are made from (their pixels are kept ready in check_pictures.h, which
// `vantrim_mkassets --check-pictures` writes).
QImage drawCheck(bool checked);

// The window icon at one size: an orange ring around an orange lambda on an opaque black square.
QImage drawIcon(int size);
// The window icon at the usual sizes.
QIcon windowIcon();

// A made-up screenshot for a map: colours and shapes follow from the name alone, with the name written
// across the middle. The same name always gives the same picture.
QImage drawMapShot(const QString& mapName, int width = 320, int height = 240);
