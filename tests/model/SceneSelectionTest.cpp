#include "attributes/IssueSet.h"
#include "attributes/kinds/ColorFunction.h"
#include "geometry/DrawingGeometry.h"
#include "model/Project.h"
#include "model/Selection.h"
#include "tests/model/ProjectTestSupport.h"
#include "tests/model/SceneTestSupport.h"

#include <gtest/gtest.h>

using scenetest::ComponentID;
using scenetest::CountersOf;
using scenetest::MakeSquare;
using scenetest::TestScene;

namespace {

geometry::DrawingGeometry* MakeDrawing() {
    auto* drawing = new geometry::DrawingGeometry();
    drawing->AddLine(drawing->AddPoint(Vec2d(0, 0)), drawing->AddPoint(Vec2d(1, 0)));
    return drawing;
}

TestScene* AddScene(ObjectDB& db, const std::string& name, const geometry::Geometry* shape) {
    auto* object = static_cast<TestScene*>(db.AddObject(std::make_unique<TestScene>(name)));
    object->SetGeometry(shape, true);
    return object;
}

}  // namespace

TEST(SceneSelection, TransformableItemsNeedSceneObjectsAndMovableHandles) {
    modeltest::Store store;
    TestScene* scene = AddScene(*store, "S", MakeSquare());
    scene->handleKinds = 2048;
    scene->handleCount = 2;
    scene->UpdateHandles();
    scene->GetBody()->GetHandle({scene->GetID(), 2048, -1, 1})->movable = true;
    SimObject* plain = modeltest::AddTo(*store, modeltest::MakeObject("P"));
    Selection& selection = store->GetSelection();
    selection.Add(std::vector<ComponentID>{{plain->GetID(), 1, -1, -1},
                                           {scene->GetID(), 16, 0, 0},
                                           {scene->GetID(), 2048, -1, 0},
                                           {scene->GetID(), 2048, -1, 1}});
    std::vector<ComponentID> kept;
    selection.GetTransformableComponents(0x3c00 | 510 | 1, kept);
    EXPECT_EQ(kept, (std::vector<ComponentID>{{scene->GetID(), 16, 0, 0}, {scene->GetID(), 2048, -1, 1}}));
    kept.clear();
    selection.GetTransformableChildComponents(plain->GetID(), 1, kept);
    EXPECT_TRUE(kept.empty());
}

TEST(SceneSelection, OneDrawingOrNone) {
    modeltest::Store store;
    TestScene* first = AddScene(*store, "D1", MakeDrawing());
    TestScene* second = AddScene(*store, "D2", MakeDrawing());
    TestScene* square = AddScene(*store, "M", MakeSquare());
    Selection& selection = store->GetSelection();

    selection.Add(ComponentID(square->GetID(), 16, 0, 0));
    SceneObject* object = first;
    const geometry::DrawingGeometry* drawing = nullptr;
    EXPECT_TRUE(selection.GetDrawing(510, &object, &drawing));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(drawing, nullptr);

    selection.Clear();
    selection.Add(std::vector<ComponentID>{{first->GetID(), 64, 0, 0}, {first->GetID(), 32, 0, 1}});
    EXPECT_EQ(selection.GetDrawingObject(510), first);
    EXPECT_TRUE(selection.HasDrawing(510));

    selection.Add(ComponentID(second->GetID(), 64, 0, 0));
    EXPECT_FALSE(selection.GetDrawing(510, nullptr, nullptr));
    EXPECT_FALSE(selection.HasDrawing(510));

    selection.Clear();
    selection.Add(std::vector<ComponentID>{{square->GetID(), 16, 0, 0}, {first->GetID(), 64, 0, 0}});
    EXPECT_FALSE(selection.GetDrawing(510, nullptr, nullptr));
}

TEST(SceneProjectCopy, ColourFunctionAndLayersFollowWhenAsked) {
    projecttest::RegistryApplication application;
    auto colors = std::make_shared<ColorFunction>();
    Project source;
    IssueSet issues;
    projecttest::FunctionSource loader([&colors](ObjectDB& db, Settings&, IssueSet&) {
        TestScene* scene = AddScene(db, "S", MakeSquare());
        scene->AddTextureLayer(modeltest::MakeId(1), TextureDataHandle(new scenetest::CountGrid()), 1, colors, 5);
    });
    source.OpenFromData(loader, issues);
    ASSERT_EQ(source.GetObjectDB()->GetTable<SceneObject>().size(), 1U);

    for (const unsigned flags : {0U, unsigned(Project::CopyColorAndTextures)}) {
        Project copy;
        copy.OpenFromProject(source, nullptr, flags);
        const auto table = copy.GetObjectDB()->GetTable<SceneObject>();
        ASSERT_EQ(table.size(), 1U);
        SceneObject* scene = *table.begin();
        if (flags == 0) {
            EXPECT_TRUE(scene->GetTextureLayers().empty());
            EXPECT_FALSE(scene->GetBody()->HasColorFunction());
            continue;
        }
        EXPECT_EQ(scene->GetBody()->GetColorFunctionPointer(), colors);
        EXPECT_EQ(scene->GetBody()->GetStateWord(), 5U);
        EXPECT_EQ(scene->GetTextureLayers().size(), 1U);
        // The copy starts from the source's counter values, then counts.
        const SceneObject* original = *source.GetObjectDB()->GetTable<SceneObject>().begin();
        EXPECT_EQ(CountersOf(*scene).color, CountersOf(*original).color + 1);
        EXPECT_EQ(CountersOf(*scene).texture, CountersOf(*original).texture + 1);
    }
}
