// The renderer's procedural shapes on the CPU: solids wind every face
// outwards (the renderer culls their back faces, so one inward face would be
// a hole), and the coarser details keep the shape with fewer vertices.
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include "engine/render/windowed/GlMeshLibrary.h"

using namespace wh;

namespace {

using Detail = GlMeshLibrary::Detail;

TEST(GlMeshLibrary, SolidsFaceOutwardsAtEveryDetail) {
    struct Case {
        MeshShape Shape;
        float Proportion;
    } cases[] = {{MeshShape::Box, 1},
                 {MeshShape::Sphere, 1},
                 {MeshShape::Cylinder, 1},
                 {MeshShape::Capsule, 1},
                 {MeshShape::Capsule, 2.5f}};
    for (const Case& k : cases)
        for (Detail d : {Detail::Fine, Detail::Coarse, Detail::Tiny}) {
            SCOPED_TRACE(std::to_string(int(k.Shape)) + " detail " + std::to_string(int(d)));
            ASSERT_TRUE(GlMeshLibrary::IsClosed(k.Shape));
            const auto v = GlMeshLibrary::Build(k.Shape, k.Proportion, d);
            ASSERT_FALSE(v.empty());
            ASSERT_EQ(v.size() % 3, 0u);
            int inward = 0;
            for (std::size_t i = 0; i < v.size(); i += 3) {
                // The shapes are convex around their centre: the face's middle points away from it.
                const glm::vec3 middle = (v[i].Position + v[i + 1].Position + v[i + 2].Position) / 3.0f;
                const glm::vec3 winding =
                    glm::cross(v[i + 1].Position - v[i].Position, v[i + 2].Position - v[i].Position);
                if (glm::dot(winding, middle) <= 0.0f) ++inward;
            }
            EXPECT_EQ(inward, 0);
        }
    for (MeshShape open : {MeshShape::Plane, MeshShape::Quad, MeshShape::Ring})
        EXPECT_FALSE(GlMeshLibrary::IsClosed(open)) << int(open) << ": seen from both sides";
}

TEST(GlMeshLibrary, CoarserDetailsHaveFewerVerticesForRoundShapesOnly) {
    for (MeshShape s : {MeshShape::Sphere, MeshShape::Cylinder, MeshShape::Capsule}) {
        const std::size_t fine = GlMeshLibrary::Build(s, 2, Detail::Fine).size();
        const std::size_t coarse = GlMeshLibrary::Build(s, 2, Detail::Coarse).size();
        const std::size_t tiny = GlMeshLibrary::Build(s, 2, Detail::Tiny).size();
        EXPECT_LT(coarse, fine) << int(s);
        EXPECT_LT(tiny, coarse) << int(s);
    }
    EXPECT_EQ(GlMeshLibrary::Build(MeshShape::Box, 1, Detail::Tiny).size(), 36u);
    struct Case {
        float Pixels;
        Detail Want;
    } cases[] = {{500, Detail::Fine},  {64, Detail::Fine},    {63.9f, Detail::Coarse},
                 {32, Detail::Coarse}, {31.9f, Detail::Tiny}, {0, Detail::Tiny}};
    for (const Case& k : cases)
        EXPECT_EQ(GlMeshLibrary::DetailFor(k.Pixels), k.Want) << k.Pixels;
}

} // namespace

#endif // WARHOST_WINDOWED
