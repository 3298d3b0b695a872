#include "math/Material.h"

#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TextureSourceHandle RawTexture(std::uint8_t value) {
    return TextureSource::S_CreateFromRGB(Bytes{value, value, value}, 1, 1, TextureSource::Clamp, 0);
}

TEST(Material, DefaultMaterialWritesOnlyItsColour) {
    const Material material;
    xml::Group group("Material");
    ASSERT_TRUE(material.WriteXml(&group));
    EXPECT_EQ(group.GetChildCount(), 1u);
    const xml::Element* color = group.GetElement("DiffuseColor");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->GetValue(), "[0.000000,0.000000,0.000000,1.000000]");
    EXPECT_EQ(color->GetType(), xml::RealType);

    const MaterialHandle read = Material::S_CreateFromXml(&group);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->HasTexture());
    EXPECT_EQ(read->GetDiffuseColor(), Color());
    EXPECT_FALSE(material.WriteXml(nullptr));
}

TEST(Material, ColourTextIsTheListTextOfSixDecimals) {
    for (const Color& c : {Color(0.1f, 0.25f, 1.0f, 0.5f), Color(-0.0f, 2.0f, -0.5f, 0.0f), Color::Salmon()}) {
        xml::Group group("Material");
        ASSERT_TRUE(Material(c).WriteXml(&group));
        EXPECT_EQ(group.GetString("DiffuseColor", ""), ColorToListText(c, 6));
    }
}

TEST(Material, ReadsTheColourOfAProjectFile) {
    struct Case {
        const char* text;  // null: no element
        Color expected;
    };
    const Case cases[] = {
        {"[1,0,0]", Color(1, 0, 0, 1)},
        {"[0.5,0.25,0.125,0.75]", Color(0.5f, 0.25f, 0.125f, 0.75f)},
        {"  ", Color()},
        {nullptr, Color()},
        {"0,1", Color(0, 1, 0, 1)},
    };
    for (const Case& c : cases) {
        xml::Group group("Material");
        if (c.text) group.AddElement(std::make_unique<xml::Element>("DiffuseColor", std::string(c.text)));
        const MaterialHandle material = Material::S_CreateFromXml(&group);
        ASSERT_TRUE(material) << (c.text ? c.text : "missing");
        EXPECT_EQ(material->GetDiffuseColor(), c.expected) << (c.text ? c.text : "missing");
        EXPECT_FALSE(material->HasTexture());
    }
    EXPECT_FALSE(Material::S_CreateFromXml(nullptr));
}

TEST(Material, TexturesRoundTripThroughXml) {
    const MaterialHandle material(new Material(RawTexture(10), RawTexture(20), Color(0, 0.5f, 1, 1)));
    xml::Group group("Material");
    ASSERT_TRUE(material->WriteXml(&group));
    EXPECT_EQ(group.GetChildCount(), 3u);
    ASSERT_NE(group.GetGroup("AmbientTexture"), nullptr);
    ASSERT_NE(group.GetGroup("DiffuseTexture"), nullptr);

    const MaterialHandle read = Material::S_CreateFromXml(&group);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->HasAmbientTexture());
    ASSERT_TRUE(read->HasDiffuseTexture());
    EXPECT_EQ(read->GetAmbientTexture()->GetImageData(), (Bytes{10, 10, 10}));
    EXPECT_EQ(read->GetDiffuseTexture()->GetImageData(), (Bytes{20, 20, 20}));
    EXPECT_EQ(read->GetDiffuseTexture()->GetWrapModeX(), TextureSource::Clamp);
    EXPECT_EQ(read->GetDiffuseColor(), Color(0, 0.5f, 1, 1));
}

TEST(Material, ATextureThatCannotBeWrittenStopsTheWrite) {
    const Material material(RawTexture(1), TextureSourceHandle(new TextureSource), Color::Red());
    xml::Group group("Material");
    EXPECT_FALSE(material.WriteXml(&group));
    EXPECT_NE(group.GetGroup("AmbientTexture"), nullptr);  // written before the failure
    EXPECT_EQ(group.GetElement("DiffuseColor"), nullptr);
}

TEST(Material, ATextureGroupThatYieldsNoTextureFailsTheRead) {
    xml::Group group("Material");
    group.AddGroup("AmbientTexture");
    group.AddElement(std::make_unique<xml::Element>("DiffuseColor", std::string("[1,0,0]")));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Material::S_CreateFromXml(&group));

    // Reading into an existing material: what came before the failure stays.
    Material material(RawTexture(1), RawTexture(2), Color::Green());
    group.Remove("AmbientTexture");
    group.AddGroup("DiffuseTexture");
    EXPECT_FALSE(material.ReadXml(&group));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(material.GetAmbientTexture()->GetImageData(), (Bytes{1, 1, 1}));  // no group: kept
    EXPECT_EQ(material.GetDiffuseTexture()->GetImageData(), (Bytes{2, 2, 2}));
    EXPECT_EQ(material.GetDiffuseColor(), Color::Green());
    EXPECT_FALSE(material.ReadXml(nullptr));
}

TEST(Material, MaterialsShareTheirTextures) {
    const TextureSourceHandle ambient = RawTexture(1);
    const TextureSourceHandle diffuse = RawTexture(2);
    {
        const MaterialHandle first(new Material(ambient, diffuse));
        MaterialHandle second(new Material(ambient, diffuse, Color::Blue()));
        EXPECT_EQ(ambient->GetReferenceCount(), 3);
        EXPECT_EQ(diffuse->GetReferenceCount(), 3);
        EXPECT_EQ(first->GetAmbientTexture().get(), second->GetAmbientTexture().get());
        EXPECT_EQ(first->GetDiffuseColor(), Color());
        EXPECT_TRUE(first->HasTexture());

        const MaterialHandle alias = second;
        EXPECT_EQ(second->GetReferenceCount(), 2);
        second.reset();
        EXPECT_EQ(alias->GetReferenceCount(), 1);
        EXPECT_EQ(ambient->GetReferenceCount(), 3);  // the material lives on in alias
    }
    EXPECT_EQ(ambient->GetReferenceCount(), 1);
    EXPECT_EQ(diffuse->GetReferenceCount(), 1);

    const Material onlyDiffuse(TextureSourceHandle(), diffuse);
    EXPECT_FALSE(onlyDiffuse.HasAmbientTexture());
    EXPECT_TRUE(onlyDiffuse.HasDiffuseTexture());
    EXPECT_TRUE(onlyDiffuse.HasTexture());
}

TEST(Material, AdoptsSourcesHandedOver) {
    auto ambient = std::make_unique<TextureSource>();
    auto diffuse = std::make_unique<TextureSource>();
    const TextureSource* diffuseAddress = diffuse.get();
    const Material material(std::move(ambient), std::move(diffuse), Color::Teal());
    EXPECT_EQ(ambient, nullptr);
    EXPECT_EQ(diffuse, nullptr);
    EXPECT_EQ(material.GetDiffuseTexture().get(), diffuseAddress);
    EXPECT_EQ(material.GetAmbientTexture()->GetReferenceCount(), 1);
    EXPECT_EQ(material.GetDiffuseColor(), Color::Teal());

    const Material withoutAmbient(std::unique_ptr<TextureSource>(), std::make_unique<TextureSource>());
    EXPECT_FALSE(withoutAmbient.HasAmbientTexture());
    EXPECT_EQ(withoutAmbient.GetDiffuseColor(), Color());
}

TEST(Material, HandlesMayBeTakenOnSeveralThreads) {
    const TextureSourceHandle texture = RawTexture(5);
    const MaterialHandle material(new Material(texture, texture));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                const MaterialHandle copy = material;
                const TextureSourceHandle textureCopy = copy->GetDiffuseTexture();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(material->GetReferenceCount(), 1);
    EXPECT_EQ(texture->GetReferenceCount(), 3);
}

}  // namespace
