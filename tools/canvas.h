// Float RGBA canvas on which the generator paints its pictures before they become PNG files.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <vector>

// A colour with straight (not premultiplied) alpha; every component 0 to 1.
struct Colour
{
    float r, g, b, a;
};

struct Canvas
{
    int width;                  // pixels
    int height;                 // pixels
    std::vector<Colour> pixels; // row by row, top row first
};

// A canvas of the given size filled with one colour.
Canvas MakeCanvas(int width, int height, Colour fill);

// The pixel at (x, y); x and y must lie inside the canvas.
Colour& At(Canvas& canvas, int x, int y);

// Lays colour over the pixel (x, y) with the colour's alpha scaled by coverage; pixels outside are skipped.
void BlendPixel(Canvas& canvas, int x, int y, Colour colour, float coverage);

// Adds colour times amount to the pixel (x, y), as light adds up; alpha is left alone.
void AddLight(Canvas& canvas, int x, int y, Colour colour, float amount);

// The canvas as an 8-bit image, every component rounded to the nearest step.
sf::Image ToImage(const Canvas& canvas);

// Hermite step from 0 at edge0 to 1 at edge1.
float SmoothStep(float edge0, float edge1, float x);

float Clamp01(float x);

// Linear blend of two colours, alpha included; t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, float t);

// Signed distance (pixels) from the point (px, py) to a rounded box centred on (cx, cy) with
// half-sizes hw, hh and corner radius; negative inside.
float RoundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float radius);

// Antialiased coverage of a pixel centre that lies at a signed distance from an edge.
float EdgeCoverage(float distance);

// Fully saturated colour of a hue from 0 to 1 (0 red, 1/3 green, 2/3 blue).
Colour Hue(float hue);

// A single-channel picture (coverage, glow strength) of one canvas size.
struct Mask
{
    int width;
    int height;
    std::vector<float> values; // row by row, 0 to 1
};

Mask MakeMask(int width, int height);

// The mask's value at (x, y), 0 outside it.
float MaskAt(const Mask& mask, int x, int y);

// Grows a mask by radius pixels with an antialiased round brush.
Mask DilateMask(const Mask& mask, float radius);

// Box blur repeated three times, close to a Gaussian of the given radius.
Mask BlurMask(const Mask& mask, int radius);
