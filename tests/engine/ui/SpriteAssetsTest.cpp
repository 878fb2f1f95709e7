// Native sizes come from the pictures' headers under the asset folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/SpriteAssets.h"
#include "support/TempFolder.h"

namespace wh::test {
namespace {

// Builds the first 29 bytes of a PNG: 8 of signature, 4 of chunk length, 4 of chunk type, 4 each
// for width and height, and 5 more fields. The dimensions are written high byte first, so 128
// becomes 00 00 00 80. Literals holding zero bytes are given an explicit length, as they would
// otherwise end at the first zero. There is no checksum or pixel data, so the result serves only
// code that reads the header.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xff);
    b += std::string("\x08\x06\0\0\0", 5); // depth, colour type, the rest
    return b;
}

TEST(PngSize, ReadsTheHeaderAndRefusesWhatIsNotAPicture) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        glm::vec2 size;
    };
    std::string badSignature = PngHeader(4, 4);
    badSignature[1] = 'Q';
    std::string otherChunk = PngHeader(4, 4);
    // The chunk type sits at offset 12, after the signature and the length field.
    otherChunk.replace(12, 4, "IDAT");
    // Height ends at byte 24, so 23 bytes are one too few. A width of 70000 does not fit in two
    // bytes, which shows that the higher bytes are read. 0x80000000 is one above the largest
    // dimension PNG allows.
    const Case cases[] = {
        {"a picture", PngHeader(128, 64), true, {128, 64}},
        {"a wide one", PngHeader(70000, 1), true, {70000, 1}},
        {"cut short", PngHeader(128, 64).substr(0, 23), false, {}},
        {"empty", "", false, {}},
        {"another format", badSignature, false, {}},
        {"no header chunk first", otherChunk, false, {}},
        {"zero width", PngHeader(0, 5), false, {}},
        {"beyond the format", PngHeader(0x80000000u, 5), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = PngSize(c.bytes);
        // An assert, because a size that is expected but absent would be dereferenced next.
        ASSERT_EQ(size.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*size, c.size);
        }
    }
}

// Points the process-wide asset database at a temporary folder holding one picture header and one
// file that is not a picture, and installs the sprite resolver. Both settings outlive a test, so
// the destructor undoes them.
class SpriteAssetsTest : public UiFixture {
protected:
    // The old root is saved in the initializer list, before the body replaces it.
    SpriteAssetsTest() : previousRoot(AssetDatabase::Global().Root()) {
        std::filesystem::create_directories(folder.Path() / "Image");
        TempFolder::Write(folder.Path() / "Image" / "icon_gold.png", PngHeader(96, 80));
        TempFolder::Write(folder.Path() / "Image" / "broken.png", "not a picture");
        AssetDatabase::Global().SetRoot(folder.Path());
        InstallSpriteAssets();
    }
    // The body runs before the members are destroyed, so the database has left the temporary
    // folder by the time that folder object goes away.
    ~SpriteAssetsTest() override {
        Image::SetSpriteResolver(nullptr);
        AssetDatabase::Global().SetRoot(previousRoot);
    }

    TempFolder folder;
    std::filesystem::path previousRoot;
};

TEST_F(SpriteAssetsTest, NativeSizeFollowsThePictureByAnyOfItsNames) {
    // The path without extension, the bare file name and the full path with extension must all
    // lead to the same 96 by 80 picture.
    for (const char* name : {"Image/icon_gold", "icon_gold", "Image/icon_gold.png"}) {
        SCOPED_TRACE(name);
        RectTransform& r = MakeRect(bottom->GetObject(), "Icon", glm::vec2(0.5f), glm::vec2(0.5f), {}, {10, 10});
        auto* image = r.GetObject().AddComponent<Image>();
        image->SetSprite(name);
        ASSERT_TRUE(image->SetNativeSize());
        EXPECT_EQ(r.SizeDelta(), glm::vec2(96, 80));
    }
}

TEST_F(SpriteAssetsTest, AMissingOrBrokenPictureKeepsTheLayoutSize) {
    // One of these names has no file, and another has a file whose content is not a PNG. A failed
    // lookup returns false and must leave the size delta untouched.
    for (const char* name : {"Image/icon_none", "Image/broken", "../outside", ""}) {
        SCOPED_TRACE(name);
        RectTransform& r = MakeRect(bottom->GetObject(), "Icon", glm::vec2(0.5f), glm::vec2(0.5f), {}, {10, 12});
        auto* image = r.GetObject().AddComponent<Image>();
        image->SetSprite(name);
        EXPECT_FALSE(image->SetNativeSize());
        EXPECT_EQ(r.SizeDelta(), glm::vec2(10, 12));
    }
}

TEST_F(SpriteAssetsTest, ALaterAssetFolderIsTheOneRead) {
    TempFolder other;
    std::filesystem::create_directories(other.Path() / "Image");
    TempFolder::Write(other.Path() / "Image" / "icon_gold.png", PngHeader(40, 30));
    SpriteInfo info;
    ASSERT_TRUE(Image::ResolveSprite("Image/icon_gold", info));
    EXPECT_EQ(info.Size, glm::vec2(96, 80));
    // The same name is asked for again after the switch, so neither the earlier root nor the
    // earlier answer may be reused.
    AssetDatabase::Global().SetRoot(other.Path());
    ASSERT_TRUE(Image::ResolveSprite("Image/icon_gold", info));
    EXPECT_EQ(info.Size, glm::vec2(40, 30));
}

} // namespace
} // namespace wh::test
