/*
 * Gives a test a temporary folder with sources on one side and baked output on the other. A test
 * writes sources, bakes, and then reads the results by kind and name through `index.json`. The
 * readers go to the disk on each call, so they show the latest bake.
 */
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "bake/bakery.h"
#include "bake/files.h"
#include "bake/image/image.h"

namespace bake {

/// A scratch content folder to fill and bake.
class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "bake-XXXXXX";
    // `mkdtemp` replaces the X's in place, so it needs the string's own writable buffer.
    _root = mkdtemp(pattern.data());
  }
  ~BakeTest() override { remove_all(_root); }

  Path Content() const { return _root / "content"; }
  Path Out() const { return _root / "out"; }
  void Write(const std::string& file, const std::string& text) {
    WriteFile(Content() / file, text);
  }

  Report BakeCleanly() {
    const Report report = Bake(Content(), Out());
    EXPECT_EQ(report.errors, std::vector<std::string>());
    return report;
  }

  Json Index() const { return Json::parse(ReadFile(Out() / "index.json")); }

  std::string Bytes(const std::string& kind, const std::string& name) const {
    // `at` throws for a kind or name that is not in the index.
    return ReadFile(Out() / Index().at(kind).at(name).at("file").get<std::string>());
  }

  Image Texture(const std::string& name) const {
    const std::string png = Bytes("texture", name);
    int width = 0, height = 0;
    // The last argument asks for as many channels as a `Pixel` has bytes, whatever the PNG itself
    // stores, so that the result can be copied as pixels.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                            png.size(), &width, &height, nullptr, sizeof(Pixel));
    Image image(width, height);
    std::copy_n(reinterpret_cast<const Pixel*>(pixels), width * height, &image.At(0, 0));
    stbi_image_free(pixels);
    return image;
  }

  static PixelRect RectOf(const Json& entry) {
    const Json& rect = entry.at("rect");
    return {rect[0], rect[1], rect[2], rect[3]};
  }

  static std::string Svg(const std::string& body, const std::string& attributes = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude")"
           R"( viewBox="0 0 800 400" )" +
           attributes + ">\n" + body + "</svg>";
  }

 private:
  Path _root;
};

}  // namespace bake
