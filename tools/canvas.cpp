// Float RGBA canvas and the shape helpers that the pictures are painted with.
#include "canvas.h"

#include <algorithm>
#include <cmath>

Canvas MakeCanvas(int width, int height, Colour fill)
{
    // Pixels are stored row by row, so the pixel (x, y) sits at index y * width + x, the same
    // index At and ToImage use.
    return Canvas{width, height, std::vector<Colour>(static_cast<size_t>(width * height), fill)};
}

Colour& At(Canvas& canvas, int x, int y)
{
    // No bounds check here; BlendPixel and AddLight reject points outside the canvas before they
    // call it.
    return canvas.pixels[static_cast<size_t>(y * canvas.width + x)];
}

// Porter-Duff "over" with straight alpha.
void BlendPixel(Canvas& canvas, int x, int y, Colour colour, float coverage)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
        return;
    // Coverage scales the colour's alpha and is clamped, so a coverage above 1 cannot make a pixel
    // more than opaque.
    float srcA = Clamp01(colour.a * coverage);
    if (srcA <= 0.0f)
        return;
    Colour& dst = At(canvas, x, y);
    // Over-blend of alphas: a source of 0.5 over a destination of 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    float outA = srcA + dst.a * (1.0f - srcA);
    if (outA <= 0.0f)
        return;
    // Each colour is weighted by its share of the new alpha and divided by outA to stay straight
    // alpha: red at 0.5 over blue at 0.5 gives r = 0.5 / 0.75 ≈ 0.67 and b = 0.25 / 0.75 ≈ 0.33.
    float dstWeight = dst.a * (1.0f - srcA);
    dst.r = (colour.r * srcA + dst.r * dstWeight) / outA;
    dst.g = (colour.g * srcA + dst.g * dstWeight) / outA;
    dst.b = (colour.b * srcA + dst.b * dstWeight) / outA;
    dst.a = outA;
}

void AddLight(Canvas& canvas, int x, int y, Colour colour, float amount)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
        return;
    Colour& dst = At(canvas, x, y);
    // Each channel is clamped, so added light saturates at 1 instead of overflowing the 0 to 1
    // range.
    dst.r = Clamp01(dst.r + colour.r * amount);
    dst.g = Clamp01(dst.g + colour.g * amount);
    dst.b = Clamp01(dst.b + colour.b * amount);
}

static sf::Uint8 ToByte(float v)
{
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
    return static_cast<sf::Uint8>(std::lround(Clamp01(v) * 255.0f));
}

sf::Image ToImage(const Canvas& canvas)
{
    sf::Image image;
    image.create(static_cast<unsigned>(canvas.width), static_cast<unsigned>(canvas.height));
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
        {
            const Colour& c = canvas.pixels[static_cast<size_t>(y * canvas.width + x)];
            // Fully transparent pixels are stored as transparent black so that the file is tidy.
            sf::Uint8 a = ToByte(c.a);
            sf::Color out = a == 0 ? sf::Color(0, 0, 0, 0) : sf::Color(ToByte(c.r), ToByte(c.g), ToByte(c.b), a);
            image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), out);
        }
    return image;
}

float Clamp01(float x)
{
    return std::min(1.0f, std::max(0.0f, x));
}

float SmoothStep(float edge0, float edge1, float x)
{
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    // At the midpoint t is 0.5 and the result is 0.25 * 2 = 0.5; both ends have zero slope.
    return t * t * (3.0f - 2.0f * t);
}

Colour Mix(Colour a, Colour b, float t)
{
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float RoundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float radius)
{
    // Folds the point into one quadrant relative to the inner box shrunk by the radius. Example:
    // hw = hh = 10, radius 3, point 12 px right of centre: qx = 5, qy = -7, outside 5, inside 0,
    // distance 5 - 3 = 2.
    float qx = std::fabs(px - cx) - (hw - radius);
    float qy = std::fabs(py - cy) - (hh - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

float EdgeCoverage(float distance)
{
    // Distance 0 gives half coverage; -0.5 and below is fully covered, +0.5 and above is empty.
    return Clamp01(0.5f - distance);
}

Colour Hue(float hue)
{
    // The floor wraps any hue into 0 to 1, so -0.25 acts as 0.75. Hue 0.5 gives h = 3: r = 0, g =
    // 1, b = 1, cyan.
    float h = (hue - std::floor(hue)) * 6.0f;
    float r = Clamp01(std::fabs(h - 3.0f) - 1.0f);
    float g = Clamp01(2.0f - std::fabs(h - 2.0f));
    float b = Clamp01(2.0f - std::fabs(h - 4.0f));
    return Colour{r, g, b, 1.0f};
}

Mask MakeMask(int width, int height)
{
    return Mask{width, height, std::vector<float>(static_cast<size_t>(width * height), 0.0f)};
}

float MaskAt(const Mask& mask, int x, int y)
{
    if (x < 0 || y < 0 || x >= mask.width || y >= mask.height)
        return 0.0f;
    return mask.values[static_cast<size_t>(y * mask.width + x)];
}

Mask DilateMask(const Mask& mask, float radius)
{
    Mask out = MakeMask(mask.width, mask.height);
    // Each neighbour in the square is weighted by a round brush: with radius 2, a neighbour 2 px
    // away counts half, one 2.5 px or more away not at all.
    int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
        {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                {
                    float brush = Clamp01(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
                    if (brush > 0.0f)
                        best = std::max(best, MaskAt(mask, x + dx, y + dy) * brush);
                }
            out.values[static_cast<size_t>(y * mask.width + x)] = best;
        }
    return out;
}

// One horizontal and one vertical box pass of the given radius.
static Mask BoxBlur(const Mask& mask, int radius)
{
    Mask across = MakeMask(mask.width, mask.height);
    // Samples outside the mask read as 0 and still count in the average, so values fall off near
    // the border.
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
        {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d)
                sum += MaskAt(mask, x + d, y);
            across.values[static_cast<size_t>(y * mask.width + x)] = sum * scale;
        }
    // The vertical pass reads the horizontal result, making the blur separable.
    Mask out = MakeMask(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
        {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d)
                sum += MaskAt(across, x, y + d);
            out.values[static_cast<size_t>(y * mask.width + x)] = sum * scale;
        }
    return out;
}

Mask BlurMask(const Mask& mask, int radius)
{
    Mask out = mask;
    // With radius 0 each pass averages only the pixel itself, so the mask comes back unchanged.
    for (int pass = 0; pass < 3; ++pass)
        out = BoxBlur(out, radius);
    return out;
}
