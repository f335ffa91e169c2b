/*
 * Sends boxes, eight-corner blocks and gable triangles to a SceneSink, faces as two strips of four
 * point pairs and edges as lines. The block functions make a turned copy of the corners through
 * RotatePoint and emit it with the signs of the upright block, so the normals do not turn with the
 * shape. DrawBox3D and DrawSlopedStrip3D build the same strips straight from their bounds. No
 * state is kept between calls.
 */
#include "view/Blocks3D.h"

#include "view/DrawMath.h"

#include <cmath>

namespace view
{

namespace
{

Vec3 Corner(const Block &b, int k)
{
    return {b.X[k], b.Y[k], b.Z[k]};
}

// The two strips of a block's faces, normals from the upright signs.
void EmitFaces(SceneSink &sink, const Block &b, float sx, float sy, float sz)
{
    const auto c = [&b](int k) { return Corner(b, k); };
    // Each pair carries the normal of the face it closes with the pair before it; the first pair
    // repeats the normal of the second. This strip runs over the y1, z2 and y2 faces.
    sink.Strip({StripPair{{0, -sy, 0}, c(0), c(1)}, StripPair{{0, -sy, 0}, c(3), c(2)},
                StripPair{{0, 0, sz}, c(7), c(6)}, StripPair{{0, sy, 0}, c(4), c(5)}});
    // The second strip covers the x2, z1 and x1 faces, which completes the six.
    sink.Strip({StripPair{{sx, 0, 0}, c(6), c(2)}, StripPair{{sx, 0, 0}, c(5), c(1)},
                StripPair{{0, 0, -sz}, c(4), c(0)}, StripPair{{-sx, 0, 0}, c(7), c(3)}});
}

void EmitFacesOf(SceneSink &sink, const Block &upright, const Block &turned)
{
    // The signs come from edges that survive in a triangle: when corners 2 and 3 coincide, X[2] -
    // X[3] would be 0, while X[1] - X[0] still gives the width.
    EmitFaces(sink, turned, Sign(upright.X[1] - upright.X[0]), Sign(upright.Y[4] - upright.Y[0]),
              Sign(upright.Z[3] - upright.Z[1]));
}

} // namespace

Block BoxBlock(float x1, float x2, float y1, float y2, float z1, float z2)
{
    Block b;
    b.X = {x1, x2, x2, x1, x1, x2, x2, x1};
    b.Y = {y1, y1, y1, y1, y2, y2, y2, y2};
    b.Z = {z1, z1, z2, z2, z1, z1, z2, z2};
    return b;
}

void RotatePoint(float x, float &xOut, float y, float &yOut, float angle, float cx, float cy)
{
    const float t = Radians(angle);
    const float dx = x - cx;
    const float dy = y - cy;
    const float c = std::cos(t);
    const float s = std::sin(t);
    // With an angle of 90 about the origin, (1, 0) goes to about (0, -1).
    const float rx = cx + dx * c + dy * s;
    const float ry = cy + dy * c - dx * s;
    xOut = rx;
    yOut = ry;
}

Block TurnAboutX(const Block &block, float angle, float yc, float zc)
{
    Block t = block;
    // Y takes the x role and Z the y role, and the negated angle makes +y turn towards +z: at 90
    // degrees a corner 1 beyond the hinge in y ends 1 above it. X stays as copied.
    for (int k = 0; k < 8; ++k)
        RotatePoint(block.Y[k], t.Y[k], block.Z[k], t.Z[k], -angle, yc, zc);
    return t;
}

Block TurnAboutZ(const Block &block, float angle, float yc, float xc)
{
    Block t = block;
    // Same scheme with X in the second role, so a positive angle takes +x towards -y and Z stays
    // as copied.
    for (int k = 0; k < 8; ++k)
        RotatePoint(block.Y[k], t.Y[k], block.X[k], t.X[k], -angle, yc, xc);
    return t;
}

void DrawBox3D(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2)
{
    // The signs keep the normals outward for swapped bounds: with x1 = 5 and x2 = 2, a is negative
    // and the x2 face looks towards -x.
    const float a = Sign(x2 - x1), b = Sign(y2 - y1), c = Sign(z2 - z1);
    sink.Strip({StripPair{{0, -b, 0}, {x1, y1, z1}, {x2, y1, z1}},
                StripPair{{0, -b, 0}, {x1, y1, z2}, {x2, y1, z2}},
                StripPair{{0, 0, c}, {x1, y2, z2}, {x2, y2, z2}},
                StripPair{{0, b, 0}, {x1, y2, z1}, {x2, y2, z1}}});
    sink.Strip({StripPair{{a, 0, 0}, {x2, y2, z2}, {x2, y1, z2}},
                StripPair{{a, 0, 0}, {x2, y2, z1}, {x2, y1, z1}},
                StripPair{{0, 0, -c}, {x1, y2, z1}, {x1, y1, z1}},
                StripPair{{-a, 0, 0}, {x1, y2, z2}, {x1, y1, z2}}});
}

void DrawBlockFaces(SceneSink &sink, const Block &block, float angle, float yc, float zc)
{
    // At exactly 0 the corners pass through untouched; a turn would compute yc + (y - yc), which
    // can round differently.
    EmitFacesOf(sink, block, angle == 0 ? block : TurnAboutX(block, angle, yc, zc));
}

void DrawBlockFaces2(SceneSink &sink, const Block &block, float angle, float yc, float xc)
{
    EmitFacesOf(sink, block, angle == 0 ? block : TurnAboutZ(block, angle, yc, xc));
}

void DrawBlockEdges(SceneSink &sink, const Block &block, float angle, float yc, float zc)
{
    const Block t = angle == 0 ? block : TurnAboutX(block, angle, yc, zc);
    // Four edges round the y1 face, four round the y2 face, then the four joining them.
    static constexpr int Edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6},
                                         {6, 7}, {4, 7}, {1, 5}, {2, 6}, {3, 7}, {0, 4}};
    const Rgba darkGrey{0.2f, 0.2f, 0.2f, 1.0f};
    for (const auto &e : Edges)
        sink.Line(Corner(t, e[0]), Corner(t, e[1]), darkGrey, 0);
}

void DrawBoxEdges(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2)
{
    DrawBlockEdges(sink, BoxBlock(x1, x2, y1, y2, z1, z2), 0, 0, 0);
}

void DrawBlockFaces3(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2,
                     float angle, float yc, float zc)
{
    DrawBlockFaces(sink, BoxBlock(x1, x2, y1, y2, z1, z2), angle, yc, zc);
}

void DrawSlopedStrip3D(SceneSink &sink, float x1, float x2, float y1, float y2, float z1, float z2,
                       float angle, float dy, float dz)
{
    const float t = Radians(angle);
    const float c = std::cos(t), s = std::sin(t);
    struct P {
        float Y, Z;
    };
    // The same sense of turn as TurnAboutX with the hinge at the origin; the shift follows the
    // turn, so dy and dz are not rotated.
    const auto turn = [&](float y, float z) { return P{y * c - z * s + dy, y * s + z * c - dz}; };
    const P p11 = turn(y1, z1), p21 = turn(y2, z1), p22 = turn(y2, z2), p12 = turn(y1, z2);
    const float sx = Sign(x2 - x1), sy = Sign(y2 - y1), sz = Sign(z2 - z1);
    const auto v = [](float x, P p) { return Vec3{x, p.Y, p.Z}; };
    sink.Strip({StripPair{{0, sy, 0}, v(x1, p21), v(x2, p21)},
                StripPair{{0, sy, 0}, v(x1, p22), v(x2, p22)},
                StripPair{{0, 0, sz}, v(x1, p12), v(x2, p12)},
                StripPair{{0, -sy, 0}, v(x1, p11), v(x2, p11)}});
    sink.Strip({StripPair{{sx, 0, 0}, v(x2, p12), v(x2, p22)},
                StripPair{{sx, 0, 0}, v(x2, p11), v(x2, p21)},
                StripPair{{0, 0, -sz}, v(x1, p11), v(x1, p21)},
                StripPair{{-sx, 0, 0}, v(x1, p12), v(x1, p22)}});
}

void DrawBlockPair3D(SceneSink &sink, float x0, float y0, float z0, float w, float h, float xr,
                     float hs, float t, float angle, float yc, float zc)
{
    // Written as a negation so that a NaN height is refused along with zero and negative ones,
    // before the divisions by h.
    if (!(h > 0))
        return;
    const auto run = [](float r) { return r == 0 ? 0.0001f : r; };
    // Horizontal inset of each sloping side per unit of height. With w = 10, h = 5, xr = 5 and hs
    // = 2 both are 1, so the cut runs from x0 + 2 to x0 + 8.
    const float k1 = run(xr) / h;
    const float k2 = run(w - xr) / h;
    Block lower;
    const std::array<float, 4> lx = {x0, x0 + w, x0 + w - k2 * hs, x0 + k1 * hs};
    const std::array<float, 4> lz = {z0, z0, z0 + hs, z0 + hs};
    for (int k = 0; k < 4; ++k) {
        lower.X[k] = lower.X[k + 4] = lx[k];
        lower.Z[k] = lower.Z[k + 4] = lz[k];
        lower.Y[k] = y0;
        lower.Y[k + 4] = y0 + t;
    }
    DrawBlockFaces(sink, lower, angle, yc, zc);
    // The angle in radians stands in for its sine: 0.1 rad and t = 0.2 give -0.02. A negative
    // angle raises the upper part instead.
    const float d = -Radians(angle) * t;
    // The copy supplies the Y corners; X and Z are all overwritten below.
    Block upper = lower;
    // The last two corners meet at the ridge, which makes the upper part a triangle.
    const std::array<float, 4> ux = {x0 + k1 * hs, x0 + w - k2 * hs, x0 + xr, x0 + xr};
    const std::array<float, 4> uz = {z0 + hs + d, z0 + hs + d, z0 + h + d, z0 + h + d};
    for (int k = 0; k < 4; ++k) {
        upper.X[k] = upper.X[k + 4] = ux[k];
        upper.Z[k] = upper.Z[k + 4] = uz[k];
    }
    DrawBlockFaces(sink, upper, 0, 0, 0);
}

} // namespace view
