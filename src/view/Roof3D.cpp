#include "view/Roof3D.h"

#include "view/Blocks3D.h"

#include <cmath>
#include <utility>

namespace view
{

namespace
{

// Whole modules in a length of r modules: r rounded to the nearest integer,
// less one when r lies below that.
int WholeModules(float r)
{
    if (!std::isfinite(r) || r <= 0)
        return 0;
    const float n = std::nearbyint(r);
    return static_cast<int>(r < n ? n - 1 : n);
}

// Hollow-block strips np and concrete strips ng across a slab r modules
// deep: a remainder of less than `small` of a module joins the last
// concrete strip instead of starting a new module. None for r <= 0.
std::pair<int, int> ModulesAcross(float r, float small)
{
    if (!std::isfinite(r) || r <= 0)
        return {0, 0};
    const float h = std::nearbyint(r);
    const int np = static_cast<int>(r > h && r - h < small ? h - 1 : h);
    const int ng = r < static_cast<float>(np) ? np - 1 : np;
    return {np, ng};
}

// A block of the slab on a pitch: at abscissa x its top is top(x), its
// bottom t lower, between the faces y1 and y2.
template <typename Top>
void PitchBlock(SceneSink &sink, float xa, float xb, float y1, float y2, float t, Top top)
{
    Block b;
    const float ta = top(xa), tb = top(xb);
    const std::array<float, 4> x = {xa, xb, xb, xa};
    const std::array<float, 4> z = {ta - t, tb - t, tb, ta};
    for (int k = 0; k < 4; ++k) {
        b.X[k] = b.X[k + 4] = x[k];
        b.Z[k] = b.Z[k + 4] = z[k];
        b.Y[k] = y1;
        b.Y[k + 4] = y2;
    }
    DrawBlockFaces(sink, b, 0, 0, 0);
}

} // namespace

void DrawRoofPitches3D(SceneSink &sink, float xL, float xR, float y1, float y2, float zB, float zT,
                       float xE, float t, float slopeL, float slopeR)
{
    const float zq = t == 0 ? zB : zT - t;
    const auto prism = [&](const std::array<float, 4> &x, const std::array<float, 4> &z) {
        Block b;
        for (int k = 0; k < 4; ++k) {
            b.X[k] = b.X[k + 4] = x[k];
            b.Z[k] = b.Z[k + 4] = z[k];
            b.Y[k] = y1;
            b.Y[k + 4] = y2;
        }
        DrawBlockFaces(sink, b, 0, 0, 0);
    };
    if (slopeR >= 0) {
        const float run = slopeR > 0 ? t / slopeR : 0.0f;
        prism({xR, xE - run, xE, xR}, {zq, zB, zB, zT});
    }
    if (slopeL >= 0) {
        const float run = slopeL > 0 ? t / slopeL : 0.0f;
        prism({xL, xL + run, xR, xR}, {zB, zB, zq, zT});
    }
}

void DrawJoistSlabA(SceneSink &sink, float scale, float x1, float x2, float y1, float y2, float z1,
                    float z2, float angle)
{
    const float l = 0.5f * scale, m = 0.12f * scale;
    if (!(l > 0))
        return;
    const int n = WholeModules((x2 - x1) / l);
    const auto strip = [&](float xa, float xb) {
        DrawSlopedStrip3D(sink, xa, xb, 0, y2 - y1, 0, z2 - z1, angle, y1, -z1);
    };
    for (int i = 0; i < n; ++i) {
        sink.SetMaterial("PIGNATTA", 1);
        strip(x1 + i * l, x1 + i * l + m);
        sink.SetMaterial("GRIGIO", 1);
        strip(x1 + i * l + m, x1 + (i + 1) * l);
    }
    strip(x1 + n * l, x2);
}

void DrawJoistSlabB(SceneSink &sink, float scale, float x1, float x2, float y1, float y2, float z1,
                    float z2, float angle)
{
    const float l = 0.5f * scale, m = 0.12f * scale;
    if (!(l > 0))
        return;
    const auto [np, ng] = ModulesAcross((y2 - y1) / l, 0.24f);
    const auto strip = [&](float ya, float yb) {
        DrawSlopedStrip3D(sink, x1, x2, ya, yb, 0, z2 - z1, angle, y1, -z1);
    };
    sink.SetMaterial("PIGNATTA", 1);
    for (int i = 0; i < np; ++i)
        strip(i * l, i * l + m);
    sink.SetMaterial("GRIGIO", 1);
    for (int i = 0; i < ng; ++i)
        strip(i * l + m, (i + 1) * l);
}

void DrawJoistSlabC(SceneSink &sink, float scale, float xL, float xR, float y1, float y2, float zB,
                    float zT, float xE, float t, float slopeL, float slopeR)
{
    const float l = 0.5f * scale, m = 0.15f * scale;
    if (!(l > 0))
        return;
    const auto [np, ng] = ModulesAcross((y2 - y1) / l, 0.3f);
    if (np == 0 && ng == 0)
        return;
    const auto pitches = [&](float ya, float yb) {
        DrawRoofPitches3D(sink, xL, xR, ya, yb, zB, zT, xE, t, slopeL, slopeR);
    };
    sink.SetMaterial("PIGNATTA", 1);
    for (int i = 0; i < np; ++i)
        pitches(y1 + i * l, y1 + i * l + m);
    sink.SetMaterial("GRIGIO", 1);
    for (int i = 0; i < ng; ++i)
        pitches(y1 + i * l + m, y1 + (i + 1) * l);
    // A remainder under 0.3 of a module widens the last concrete band.
    pitches(y1 + np * m + ng * (l - m), y2);
}

void DrawJoistSlabD(SceneSink &sink, float scale, float xL, float xR, float y1, float y2, float zB,
                    float xE, float t, float slopeL, float slopeR)
{
    const float l = 0.5f * scale, m = 0.15f * scale;
    if (!(l > 0))
        return;
    if (slopeL >= 0) {
        const auto top = [&](float x) { return zB + slopeL * (x - xL); };
        const int n = WholeModules((xR - xL) / l);
        for (int i = 0; i < n; ++i) {
            sink.SetMaterial("PIGNATTA", 1);
            PitchBlock(sink, xL + i * l, xL + i * l + m, y1, y2, t, top);
            sink.SetMaterial("GRIGIO", 1);
            PitchBlock(sink, xL + i * l + m, xL + (i + 1) * l, y1, y2, t, top);
        }
        PitchBlock(sink, xL + n * l, xR, y1, y2, t, top);
    }
    if (slopeR >= 0) {
        const auto top = [&](float x) { return zB + slopeR * (xE - x); };
        // Counted on 1.01 times the pitch: a pitch just short of a whole
        // number of modules takes the last one whole.
        const float r = 1.01f * (xE - xR) / l;
        int n = 0;
        if (std::isfinite(r) && r > 0) {
            const float w = std::nearbyint(r);
            n = static_cast<int>(r > w ? w : w - 1);
        }
        for (int i = 0; i < n; ++i) {
            sink.SetMaterial("PIGNATTA", 1);
            PitchBlock(sink, xE - i * l - m, xE - i * l, y1, y2, t, top);
            sink.SetMaterial("GRIGIO", 1);
            PitchBlock(sink, xE - (i + 1) * l, xE - i * l - m, y1, y2, t, top);
        }
        PitchBlock(sink, xR, xE - n * l, y1, y2, t, top);
    }
}

void DrawSlab3D(SceneSink &sink, float x0, float y0, float zT, float H, float s, float b0, float i,
                float span, float W, int direction, int kind)
{
    if (!(i > 0) || !std::isfinite(W / i))
        return;
    const int n = static_cast<int>(W / i);
    if (n <= 0)
        return;
    const float X = std::round((W - n * i) / 2 * 1000.0f) / 1000.0f;
    // A box of the slab's own frame (u across the joists, v along them) in
    // the wall's frame: direction 1 is a quarter turn about the far end.
    const auto box = [&](float u1, float u2, float z1, float z2) {
        if (direction == 1)
            DrawBox3D(sink, x0 + span, x0, y0 + u1, y0 + u2, z1, z2);
        else
            DrawBox3D(sink, x0 + u1, x0 + u2, y0, y0 + span, z1, z2);
    };
    const char *frame = kind > 1 ? "LEGNO" : "GRIGIO";
    sink.SetMaterial(frame, 1);
    if (X > 0) {
        box(0, X, zT - H, zT);
        box(W - X, W, zT - H, zT);
    }
    for (int k = 0; k <= n; ++k) {
        const float c = X + k * i;
        const float left = k == 0 ? c : c - b0 / 2;
        const float right = k == n ? c : c + b0 / 2;
        box(left, right, zT - H, zT - s);
    }
    box(X, W - X, zT - s, zT);
    if (kind <= 1) {
        sink.SetMaterial("PIGNATTA", 1);
        for (int k = 0; k < n; ++k)
            box(X + k * i + b0 / 2, X + (k + 1) * i - b0 / 2, zT - H, zT - s);
    }
}

} // namespace view
