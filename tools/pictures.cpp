// The game's pictures, painted pixel by pixel from distance fields so that every run gives the same bytes.
#include "canvas.h"
#include "data_files.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float Pi = 3.14159265f;
constexpr Colour Clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Colour White{1.0f, 1.0f, 1.0f, 1.0f};

// Well geometry of the game screen, in window pixels.
constexpr int WellLeft = 62;
constexpr int WellRight = 382;
constexpr int WellBottom = 450;
constexpr int WellRowOrigin = -62; // top of row 0
constexpr int CellSize = 32;

// Runs paint(x, y, px, py) for every pixel (x, y) of the canvas, whose centre is at (px, py).
template <typename Paint>
void ForEachPixel(Canvas& canvas, Paint paint)
{
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            paint(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

// Outward normal of a rounded box at a point, from the distance field's gradient.
void BoxNormal(float px, float py, float cx, float cy, float hw, float hh, float radius, float& nx, float& ny)
{
    const float e = 0.25f;
    nx = RoundedBoxDistance(px + e, py, cx, cy, hw, hh, radius) - RoundedBoxDistance(px - e, py, cx, cy, hw, hh, radius);
    ny = RoundedBoxDistance(px, py + e, cx, cy, hw, hh, radius) - RoundedBoxDistance(px, py - e, cx, cy, hw, hh, radius);
    float length = std::hypot(nx, ny);
    if (length > 0.0f)
    {
        nx /= length;
        ny /= length;
    }
}

// How much a surface facing along (nx, ny) faces the light from the upper left: -1 to 1.
float FacingLight(float nx, float ny)
{
    const float lx = -0.6f, ly = -0.8f;
    return nx * lx + ny * ly;
}

// A raised rounded bead between two nested boxes, lit from the upper left: its brightness (0 to 1)
// at a point whose distance from the outer edge is depth, for a bead of the given width.
float BeadLight(float nx, float ny, float depth, float width)
{
    float across = Clamp01(depth / width);        // 0 at the outer edge, 1 at the inner edge
    float tilt = std::cos(Pi * across);           // outer half leans out, inner half leans in
    return 0.5f + 0.5f * tilt * FacingLight(nx, ny);
}

// A small picture of a block (face, bead rim and gloss) in the given colour, centred on (cx, cy); rimLight
// (0 to 1) is how strongly the rim's light and shade show.
void PaintBlock(Canvas& canvas, float cx, float cy, float half, Colour face, float rimLight)
{
    float rim = half * 0.22f;
    int x0 = static_cast<int>(std::floor(cx - half)), x1 = static_cast<int>(std::ceil(cx + half));
    int y0 = static_cast<int>(std::floor(cy - half)), y1 = static_cast<int>(std::ceil(cy + half));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float d = RoundedBoxDistance(px, py, cx, cy, half, half, half * 0.25f);
            float cover = EdgeCoverage(d);
            if (cover <= 0.0f)
                continue;
            float nx, ny;
            BoxNormal(px, py, cx, cy, half, half, half * 0.25f, nx, ny);
            float shade = 0.85f + 0.15f * ((cx - px) + (cy - py)) / (2.0f * half);
            Colour c{face.r * shade, face.g * shade, face.b * shade, 1.0f};
            if (-d < rim)
            {
                float light = BeadLight(nx, ny, -d, rim);
                c = Mix(c, Colour{light, light, light, 1.0f}, rimLight);
            }
            float gloss = (py < cy - half * 0.1f && -d > rim) ? 0.18f * SmoothStep(cy - half * 0.1f, cy - half, py) : 0.0f;
            c = Mix(c, White, gloss);
            BlendPixel(canvas, x, y, c, cover);
        }
}

// Adds a soft round glow of a colour, strongest at its centre and gone at radius.
void AddGlow(Canvas& canvas, float cx, float cy, float radius, Colour colour, float strength)
{
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float t = 1.0f - std::hypot(px - cx, py - cy) / radius;
        if (t > 0.0f)
            AddLight(canvas, x, y, colour, strength * t * t);
    });
}
} // namespace

sf::Image MakeBlockBase()
{
    Canvas canvas = MakeCanvas(32, 32, Clear);
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float cover = EdgeCoverage(RoundedBoxDistance(px, py, 16, 16, 16, 16, 3.5f));
        // Light from the upper left with a gentle cushion in the middle; grey, so the tint alone gives the hue.
        float slope = ((px - 16.0f) + (py - 16.0f)) / 32.0f;
        float cushion = 1.0f - std::hypot(px - 14.0f, py - 14.0f) / 22.0f;
        float light = Clamp01(0.90f - 0.14f * slope + 0.08f * cushion);
        BlendPixel(canvas, x, y, Colour{light, light, light, 1.0f}, cover);
    });
    return ToImage(canvas);
}

sf::Image MakeBlockShell()
{
    Canvas canvas = MakeCanvas(32, 32, Clear);
    const float rimWidth = 3.2f;
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float d = RoundedBoxDistance(px, py, 16, 16, 16, 16, 3.5f);
        float depth = -d;
        if (depth <= -0.5f || depth > rimWidth + 1.5f)
            return;
        float nx, ny;
        BoxNormal(px, py, 16, 16, 16, 16, 3.5f, nx, ny);
        if (depth < rimWidth + 0.5f)
        {
            // The bead: white on the lit slopes, light grey on the others; a dark hairline at the very edge
            // keeps neighbouring blocks of one colour apart.
            float light = BeadLight(nx, ny, std::max(depth, 0.0f), rimWidth);
            float grey = 0.70f + 0.30f * light;
            float edge = SmoothStep(1.2f, 0.2f, depth);
            Colour c = Mix(Colour{grey, grey, grey, 0.92f}, Colour{0.18f, 0.18f, 0.20f, 0.85f}, edge * 0.7f);
            float inner = Clamp01(rimWidth + 0.5f - depth);
            BlendPixel(canvas, x, y, c, EdgeCoverage(d) * inner);
        }
        else
        {
            // The rim's shadow on the block face, on the lit side only, faint.
            float shadow = 0.30f * Clamp01(FacingLight(nx, ny)) * SmoothStep(rimWidth + 1.5f, rimWidth + 0.5f, depth);
            BlendPixel(canvas, x, y, Colour{0, 0, 0, 1}, shadow);
        }
    });
    return ToImage(canvas);
}

sf::Image MakeBlockGlass()
{
    Canvas canvas = MakeCanvas(32, 32, Clear);
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float inside = EdgeCoverage(RoundedBoxDistance(px, py, 16, 16, 11.5f, 11.5f, 3.0f));
        if (inside <= 0.0f)
            return;
        // A broad sheen over the upper half, fading downward along a curved lower edge.
        float curve = 15.5f - 0.018f * (px - 16.0f) * (px - 16.0f);
        float sheen = SmoothStep(curve, 4.5f, py) * 0.55f;
        // A weak counter-reflection along the bottom.
        float low = SmoothStep(22.0f, 27.5f, py) * 0.12f * SmoothStep(6.0f, 14.0f, px);
        // The bright spot near the upper-left corner.
        float spot = Clamp01(1.0f - std::hypot((px - 9.0f) * 0.9f, (py - 8.5f) * 1.2f) / 3.0f);
        float alpha = Clamp01(std::max(sheen + low, spot * 0.95f + sheen * (1.0f - spot)));
        BlendPixel(canvas, x, y, Colour{1, 1, 1, alpha}, inside);
    });
    return ToImage(canvas);
}

sf::Image MakeIcon()
{
    Canvas canvas = MakeCanvas(32, 32, Clear);
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float d = RoundedBoxDistance(px, py, 16, 16, 16, 16, 6.0f);
        float cover = EdgeCoverage(d);
        if (cover <= 0.0f)
            return;
        float shade = 0.16f - 0.08f * py / 32.0f;
        Colour c{shade * 0.7f, shade * 0.8f, shade * 1.6f, 1.0f};
        // Three lights overlap and add up: yellow, cyan and magenta where two meet, white in the middle.
        const float cx[3] = {16.0f, 11.3f, 20.7f};
        const float cy[3] = {11.7f, 19.8f, 19.8f};
        for (int i = 0; i < 3; ++i)
        {
            float amount = EdgeCoverage(std::hypot(px - cx[i], py - cy[i]) - 8.0f);
            c.r += (i == 0 ? 1.0f : 0.0f) * amount;
            c.g += (i == 1 ? 1.0f : 0.0f) * amount;
            c.b += (i == 2 ? 1.0f : 0.0f) * amount;
        }
        c = Colour{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1.0f};
        if (-d < 1.5f)
            c = Mix(c, Colour{0.55f, 0.6f, 0.85f, 1.0f}, 0.6f);
        BlendPixel(canvas, x, y, c, cover);
    });
    return ToImage(canvas);
}

sf::Image MakePanelTile()
{
    Canvas canvas = MakeCanvas(64, 64, Colour{0.04f, 0.035f, 0.09f, 1.0f});
    // A wall of four dim blocks; none of them crosses the tile's edge, so the tile repeats without a seam.
    const Colour faces[4] = {
        {0.24f, 0.07f, 0.12f, 1.0f}, // red
        {0.07f, 0.20f, 0.13f, 1.0f}, // green
        {0.14f, 0.09f, 0.24f, 1.0f}, // violet
        {0.07f, 0.11f, 0.28f, 1.0f}, // blue
    };
    for (int i = 0; i < 4; ++i)
        PaintBlock(canvas, 16.0f + 32.0f * static_cast<float>(i % 2), 16.0f + 32.0f * static_cast<float>(i / 2), 14.0f, faces[i], 0.25f);
    return ToImage(canvas);
}

namespace
{
// Score panels of the game screen: a box behind each label and its value, in window pixels.
struct PanelBox
{
    float top, bottom; // y
    float hue;         // of the accent along the top border
};

constexpr float PanelLeft = 398.0f, PanelRight = 632.0f;
constexpr PanelBox Panels[4] = {
    {42.0f, 100.0f, 0.0f},          // "Score:"
    {138.0f, 196.0f, 1.0f / 3.0f},  // "Level:"
    {234.0f, 292.0f, 2.0f / 3.0f},  // "Clear:"
    {312.0f, 404.0f, 0.83f},        // "Next:" with the preview piece
};

// The preview piece's cells: 3 columns by 2 rows from (490, 324).
constexpr float PreviewLeft = 490.0f, PreviewTop = 324.0f;

void PaintBackdrop(Canvas& canvas)
{
    ForEachPixel(canvas, [&](int x, int y, float, float py) {
        float t = py / 480.0f;
        At(canvas, x, y) = Mix(Colour{0.05f, 0.06f, 0.15f, 1.0f}, Colour{0.09f, 0.04f, 0.13f, 1.0f}, t);
    });
    AddGlow(canvas, 470.0f, 20.0f, 260.0f, Colour{0.2f, 0.35f, 1.0f, 1}, 0.16f);
    AddGlow(canvas, 640.0f, 250.0f, 200.0f, Colour{0.2f, 1.0f, 0.45f, 1}, 0.08f);
    AddGlow(canvas, 520.0f, 480.0f, 230.0f, Colour{1.0f, 0.2f, 0.3f, 1}, 0.13f);
    AddGlow(canvas, 0.0f, 480.0f, 180.0f, Colour{0.6f, 0.2f, 1.0f, 1}, 0.10f);
    // Faint diagonal lines give the backdrop some grain.
    ForEachPixel(canvas, [&](int x, int y, float, float) {
        if ((x + y) % 8 == 0)
            AddLight(canvas, x, y, White, 0.012f);
    });
}

// The dark well with faint sockets for its cells, so that the colours of the blocks stand out.
void PaintWell(Canvas& canvas)
{
    for (int y = 0; y < WellBottom; ++y)
        for (int x = WellLeft; x < WellRight; ++x)
        {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            int column = (x - WellLeft) / CellSize;
            int row = (y - WellRowOrigin) / CellSize;
            float cx = static_cast<float>(WellLeft + CellSize * column) + 16.0f;
            float cy = static_cast<float>(WellRowOrigin + CellSize * row) + 16.0f;
            float socket = EdgeCoverage(RoundedBoxDistance(px, py, cx, cy, 14.5f, 14.5f, 4.0f));
            float depth = 1.0f - 0.35f * py / 450.0f;
            Colour base{0.018f, 0.022f, 0.050f * depth + 0.01f, 1.0f};
            Colour cell{0.040f, 0.045f, 0.085f, 1.0f};
            At(canvas, x, y) = Mix(base, cell, socket * 0.8f);
            // Shade the well near its walls, as if they stood a little above it.
            float wall = std::min({px - WellLeft, WellRight - px, WellBottom - py});
            float shadow = 0.45f * SmoothStep(10.0f, 0.0f, wall);
            At(canvas, x, y) = Mix(At(canvas, x, y), Colour{0, 0, 0, 1}, shadow);
        }
}

// The bevelled frame around the well, open at the top, with a thin rainbow line along its inner edge.
void PaintFrame(Canvas& canvas)
{
    const float cx = (WellLeft + WellRight) / 2.0f, width = 13.0f;
    const float outerHalfW = (WellRight - WellLeft) / 2.0f + width;
    const float top = -40.0f, bottom = WellBottom + width;
    const float cy = (top + bottom) / 2.0f, outerHalfH = (bottom - top) / 2.0f;
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        bool inWell = px > WellLeft && px < WellRight && py < WellBottom;
        if (inWell)
            return;
        float d = RoundedBoxDistance(px, py, cx, cy, outerHalfW, outerHalfH, 8.0f);
        float cover = EdgeCoverage(d);
        if (cover <= 0.0f)
            return;
        float nx, ny;
        BoxNormal(px, py, cx, cy, outerHalfW, outerHalfH, 8.0f, nx, ny);
        float light = BeadLight(nx, ny, -d, width);
        float metal = 0.22f + 0.40f * light;
        Colour c{metal * 0.85f, metal * 0.90f, metal * 1.15f, 1.0f};
        // The inner lip glows in a hue that runs from red at the top through green to blue at the bottom.
        float lip = std::min({std::fabs(px - WellLeft), std::fabs(px - WellRight), std::fabs(py - WellBottom)});
        float glow = SmoothStep(3.0f, 0.5f, lip);
        Colour hue = Hue(0.66f * Clamp01(py / 460.0f));
        c = Mix(c, Colour{0.5f + 0.5f * hue.r, 0.5f + 0.5f * hue.g, 0.5f + 0.5f * hue.b, 1.0f}, glow * 0.85f);
        BlendPixel(canvas, x, y, c, cover);
    });
    // A soft dark shadow of the frame on the backdrop.
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float d = RoundedBoxDistance(px - 3.0f, py - 4.0f, cx, cy, outerHalfW, outerHalfH, 8.0f);
        float outside = RoundedBoxDistance(px, py, cx, cy, outerHalfW, outerHalfH, 8.0f);
        if (outside > 0.0f)
            BlendPixel(canvas, x, y, Colour{0, 0, 0, 1}, 0.5f * SmoothStep(8.0f, -2.0f, d));
    });
}

// A translucent dark box with a light border that glows in the panel's accent hue along its top.
void PaintPanel(Canvas& canvas, const PanelBox& panel)
{
    const float cx = (PanelLeft + PanelRight) / 2.0f, hw = (PanelRight - PanelLeft) / 2.0f;
    const float cy = (panel.top + panel.bottom) / 2.0f, hh = (panel.bottom - panel.top) / 2.0f;
    Colour accent = Hue(panel.hue);
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float shadow = RoundedBoxDistance(px - 3.0f, py - 4.0f, cx, cy, hw, hh, 10.0f);
        BlendPixel(canvas, x, y, Colour{0, 0, 0, 1}, 0.35f * SmoothStep(6.0f, -2.0f, shadow));
    });
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float d = RoundedBoxDistance(px, py, cx, cy, hw, hh, 10.0f);
        float cover = EdgeCoverage(d);
        if (cover <= 0.0f)
            return;
        float t = (py - panel.top) / (panel.bottom - panel.top);
        Colour c = Mix(Colour{0.07f, 0.08f, 0.17f, 0.86f}, Colour{0.02f, 0.02f, 0.06f, 0.90f}, t);
        // The border takes the accent's hue along the top and fades to a cool grey down the sides.
        float border = SmoothStep(2.5f, 1.0f, -d);
        Colour light = Mix(Colour{0.50f, 0.55f, 0.78f, 1.0f},
                           Colour{0.35f + 0.65f * accent.r, 0.35f + 0.65f * accent.g, 0.35f + 0.65f * accent.b, 1.0f},
                           SmoothStep(panel.top + 24.0f, panel.top + 2.0f, py));
        c = Mix(c, light, border * (0.55f + 0.35f * (1.0f - t)));
        BlendPixel(canvas, x, y, c, cover);
    });
}

// A small dark well for the preview piece, with sockets where its blocks can stand.
void PaintPreviewWell(Canvas& canvas)
{
    const float cx = PreviewLeft + 48.0f, cy = PreviewTop + 32.0f;
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        float d = RoundedBoxDistance(px, py, cx, cy, 56.0f, 40.0f, 6.0f);
        float cover = EdgeCoverage(d);
        if (cover <= 0.0f)
            return;
        Colour c{0.018f, 0.022f, 0.055f, 1.0f};
        if (px > PreviewLeft && px < PreviewLeft + 96.0f && py > PreviewTop && py < PreviewTop + 64.0f)
        {
            float column = std::floor((px - PreviewLeft) / 32.0f), row = std::floor((py - PreviewTop) / 32.0f);
            float socket = EdgeCoverage(RoundedBoxDistance(px, py, PreviewLeft + 32.0f * column + 16.0f,
                                                           PreviewTop + 32.0f * row + 16.0f, 14.5f, 14.5f, 4.0f));
            c = Mix(c, Colour{0.040f, 0.045f, 0.085f, 1.0f}, socket * 0.8f);
        }
        c = Mix(c, Colour{0.35f, 0.38f, 0.55f, 1.0f}, SmoothStep(1.5f, 0.5f, -d) * 0.6f);
        BlendPixel(canvas, x, y, c, cover);
    });
}
} // namespace

sf::Image MakeGameBackground()
{
    Canvas canvas = MakeCanvas(640, 480, Colour{0, 0, 0, 1});
    PaintBackdrop(canvas);
    PaintFrame(canvas);
    PaintWell(canvas);
    for (const PanelBox& panel : Panels)
        PaintPanel(canvas, panel);
    PaintPreviewWell(canvas);
    return ToImage(canvas);
}

namespace
{
constexpr int TitleWidth = 480;
constexpr int TitleMaxHeight = 180; // drawn at y 60, it must end above the menu box at y 240
constexpr float TitleOutline = 6.0f; // pixels of dark rim around the letters
constexpr float TitleRing = 2.5f;    // pixels of white ring between the letters and the dark rim
constexpr int TitleMargin = 12;      // pixels kept free around the rim for its shadow
const char* const TitleWord = "Tintalla";

// Width and height in pixels that the word's letters cover at a character size.
void MeasureWord(const sf::Font& font, unsigned size, float& width, float& height)
{
    width = 0.0f;
    float top = 0.0f, bottom = 0.0f;
    sf::Uint32 previous = 0;
    for (const char* ch = TitleWord; *ch; ++ch)
    {
        sf::Uint32 code = static_cast<unsigned char>(*ch);
        const sf::Glyph& glyph = font.getGlyph(code, size, false);
        width += font.getKerning(previous, code, size) + glyph.advance;
        top = std::min(top, glyph.bounds.top);
        bottom = std::max(bottom, glyph.bounds.top + glyph.bounds.height);
        previous = code;
    }
    height = bottom - top;
}

// Letters the word into a coverage mask at the given size, centred; false when the font's glyph sheet
// cannot be read.
bool LetterWord(const sf::Font& font, unsigned size, Mask& mask)
{
    float width, height;
    MeasureWord(font, size, width, height);
    float penX = std::round((static_cast<float>(mask.width) - width) / 2.0f);
    float capTop = 0.0f;
    for (const char* ch = TitleWord; *ch; ++ch)
        capTop = std::min(capTop, font.getGlyph(static_cast<unsigned char>(*ch), size, false).bounds.top);
    float baseline = std::round((static_cast<float>(mask.height) - height) / 2.0f - capTop);
    sf::Image sheet = font.getTexture(size).copyToImage();
    if (sheet.getSize().x == 0)
        return false;
    sf::Uint32 previous = 0;
    for (const char* ch = TitleWord; *ch; ++ch)
    {
        sf::Uint32 code = static_cast<unsigned char>(*ch);
        penX += font.getKerning(previous, code, size);
        const sf::Glyph& glyph = font.getGlyph(code, size, false);
        int left = static_cast<int>(std::round(penX + glyph.bounds.left));
        int top = static_cast<int>(std::round(baseline + glyph.bounds.top));
        for (int v = 0; v < glyph.textureRect.height; ++v)
            for (int u = 0; u < glyph.textureRect.width; ++u)
            {
                int x = left + u, y = top + v;
                if (x < 0 || y < 0 || x >= mask.width || y >= mask.height)
                    continue;
                sf::Color texel = sheet.getPixel(static_cast<unsigned>(glyph.textureRect.left + u),
                                                 static_cast<unsigned>(glyph.textureRect.top + v));
                float& value = mask.values[static_cast<size_t>(y * mask.width + x)];
                value = std::max(value, static_cast<float>(texel.a) / 255.0f);
            }
        penX += glyph.advance;
        previous = code;
    }
    return true;
}

// Colour of the letters at a point: a hue that sweeps from red through green to blue along the word,
// lighter towards the top, with a glossy band over the upper half.
Colour LetterColour(float px, float py, float left, float right, float top, float bottom)
{
    float along = Clamp01((px - left) / (right - left));
    Colour hue = Hue(along * 0.80f);
    float down = Clamp01((py - top) / (bottom - top));
    Colour c = Mix(hue, White, 0.45f * SmoothStep(0.55f, 0.0f, down));
    if (down < 0.46f)
        c = Mix(c, White, 0.16f);
    float shade = 1.0f - 0.28f * SmoothStep(0.5f, 1.0f, down);
    return Colour{c.r * shade, c.g * shade, c.b * shade, 1.0f};
}
} // namespace

bool MakeTitle(const std::string& fontFile, sf::Image& title)
{
    sf::Font font;
    if (!font.loadFromFile(fontFile))
        return false;
    // The largest size whose lettering, rim and shadow included, fits the picture.
    const float border = 2.0f * (TitleOutline + TitleRing + TitleMargin);
    unsigned size = 200;
    float width = 0.0f, height = 0.0f;
    for (; size > 20; --size)
    {
        MeasureWord(font, size, width, height);
        if (width + border <= TitleWidth && height + border <= TitleMaxHeight)
            break;
    }
    const int pictureHeight = static_cast<int>(std::ceil(height + border));
    Mask letters = MakeMask(TitleWidth, pictureHeight);
    if (!LetterWord(font, size, letters))
        return false;

    // The letters' extent, for the colour sweep and the shading.
    float left = TitleWidth, right = 0.0f, top = static_cast<float>(pictureHeight), bottom = 0.0f;
    for (int y = 0; y < letters.height; ++y)
        for (int x = 0; x < letters.width; ++x)
            if (MaskAt(letters, x, y) > 0.5f)
            {
                left = std::min(left, static_cast<float>(x));
                right = std::max(right, static_cast<float>(x + 1));
                top = std::min(top, static_cast<float>(y));
                bottom = std::max(bottom, static_cast<float>(y + 1));
            }

    Mask ring = DilateMask(letters, TitleRing);
    Mask rim = DilateMask(ring, TitleOutline);
    Mask shadow = BlurMask(rim, 3);

    Canvas canvas = MakeCanvas(TitleWidth, pictureHeight, Clear);
    ForEachPixel(canvas, [&](int x, int y, float px, float py) {
        BlendPixel(canvas, x, y, Colour{0, 0, 0, 0.6f}, MaskAt(shadow, x - 3, y - 4));
        float rimLight = 0.10f + 0.10f * Clamp01((bottom - py) / (bottom - top));
        BlendPixel(canvas, x, y, Colour{rimLight * 0.6f, rimLight * 0.7f, rimLight * 1.6f, 1.0f}, MaskAt(rim, x, y));
        BlendPixel(canvas, x, y, Colour{0.97f, 0.97f, 1.0f, 1.0f}, MaskAt(ring, x, y));
        BlendPixel(canvas, x, y, LetterColour(px, py, left, right, top, bottom), MaskAt(letters, x, y));
    });
    title = ToImage(canvas);
    return true;
}
