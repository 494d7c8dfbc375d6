// Reading the background picture file.
#include "picture_file.h"
#include "temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

namespace crumblet::test {
namespace {

struct PictureFileTest : ::testing::Test {
    TempFolder folder;
    std::string path(const char* name) const { return (folder.path() / name).string(); }
};

TEST_F(PictureFileTest, ReadsAWindowsBitmapExactly)
{
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(8, 8, 8));
    image.setPixelColor(2, 1, QColor(255, 0, 1));
    ASSERT_TRUE(image.save(QString::fromStdString(path("bimg.bmp")), "BMP"));
    const PictureLoad load = readBitmapFile(path("bimg.bmp"));
    ASSERT_TRUE(load.image);
    EXPECT_EQ(load.image->width, 3);
    EXPECT_EQ(load.image->height, 2);
    EXPECT_EQ(load.image->at(0, 0), rgb(8, 8, 8));
    EXPECT_EQ(load.image->at(2, 1), rgb(255, 0, 1));
}

TEST_F(PictureFileTest, WhatCannotBeReadIsReportedByName)
{
    std::ofstream(path("text.bmp")) << "not a bitmap";
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(QString::fromStdString(path("png.bmp")), "PNG"));
    std::filesystem::create_directory(path("folder.bmp"));
    for (const char* name : {"missing.bmp", "text.bmp", "png.bmp", "folder.bmp"}) {
        const PictureLoad load = readBitmapFile(path(name));
        EXPECT_FALSE(load.image) << name;
        EXPECT_NE(load.error.find(name), std::string::npos) << load.error;
    }
    EXPECT_NE(readBitmapFile(path("missing.bmp")).error.find("見つかりません"), std::string::npos);
}

} // namespace
} // namespace crumblet::test
