#include "ui/outline.h"
#include "ui/theme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace tarvelo {
namespace {

QImage drawn(const Outline& outline, int side, const QColor& colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    outline.draw(painter, QRectF(0, 0, side, side), colour);
    return image;
}

bool painted(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}

TEST(Outline, TintsCurrentColourAndKeepsTheIconsOwnPaint)
{
    // As rsvg-convert writes it: a tinted square on the left half, a white line stroked on the right.
    const Outline outline = Outline::read(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" version="1.1">
<g id="surface1">
<path style=" stroke:none;fill-rule:nonzero;fill:rgb(100%,0%,100%);fill-opacity:1;" d="M 0 0 L 8 0 L 8 16 L 0 16 Z M 0 0 "/>
<path style="fill:none;stroke-width:2;stroke-linecap:butt;stroke-linejoin:miter;stroke:rgb(100%,100%,100%);stroke-opacity:1;stroke-miterlimit:4;" d="M 12 0 C 12 5 12 11 12 16 "/>
</g>
</svg>)svg");
    ASSERT_FALSE(outline.isEmpty());
    for (const int side : {16, 20, 44, 400}) {
        const QImage image = drawn(outline, side, theme::Teal);
        EXPECT_EQ(image.pixelColor(side / 4, side / 2), theme::Teal) << side;
        EXPECT_EQ(image.pixelColor(side * 3 / 4, side / 2), QColor(Qt::white)) << side;
        EXPECT_EQ(image.pixelColor(side * 5 / 8, side / 2).alpha(), 0) << side;
    }
}

TEST(Outline, EvenOddRuleLeavesTheHoleOpen)
{
    const Outline outline = Outline::read(R"svg(<svg viewBox="0 0 16 16"><path
        style="fill-rule:evenodd;fill:rgb(100%,0%,100%)" d="M 0 0 L 16 0 L 16 16 L 0 16 Z M 4 4 L 12 4 L 12 12 L 4 12 Z"/></svg>)svg");
    const QImage image = drawn(outline, 32, theme::Orange);
    EXPECT_EQ(image.pixelColor(4, 16), theme::Orange);
    EXPECT_EQ(image.pixelColor(16, 16).alpha(), 0);
}

TEST(Outline, WhatIsNotPlainOutlinesDrawsNothing)
{
    // Nothing; a path cut short; no view box.
    for (const QByteArray& svg :
         {QByteArray(),
          QByteArray(
              R"svg(<svg viewBox="0 0 16 16"><path style="fill:rgb(100%,0%,100%)" d="M 0 0 L 1"/></svg>)svg"),
          QByteArray("<svg><path style=\"fill:rgb(0%,0%,0%)\" d=\"M 0 0 L 8 8 Z\"/></svg>")}) {
        const Outline outline = Outline::read(svg);
        EXPECT_TRUE(outline.isEmpty()) << svg.constData();
        EXPECT_FALSE(painted(drawn(outline, 16, theme::Teal))) << svg.constData();
    }
    // A command other than M, L, C and Z means the file was not written by the build.
    const Outline arc = Outline::read(R"svg(<svg viewBox="0 0 16 16"><path style="fill:rgb(100%,0%,100%)"
        d="M 0 0 A 8 8 0 0 1 16 16 Z"/></svg>)svg");
    EXPECT_TRUE(arc.isEmpty());
}

TEST(Outline, EveryEmbeddedIconHasOutlinesThatPaint)
{
    int icons = 0;
    for (QDirIterator it(":/icons", {"*.svg"}); it.hasNext(); ++icons) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const Outline outline = Outline::read(file.readAll());
        ASSERT_FALSE(outline.isEmpty()) << qPrintable(file.fileName());
        EXPECT_TRUE(painted(drawn(outline, 32, theme::Ink))) << qPrintable(file.fileName());
    }
    EXPECT_GT(icons, 1000);
}

TEST(Theme, MenusMessagesAndTipsUseInterToo)
{
    for (const char* kind :
         {"QMenuBar", "QMenu", "QMessageBox", "QTipLabel", "QStatusBar", "QLabel", "QPushButton"}) {
        EXPECT_EQ(QApplication::font(kind).family(), "Inter") << kind;
        EXPECT_EQ(QApplication::font(kind).pixelSize(), 14) << kind;
    }
}

} // namespace
} // namespace tarvelo
