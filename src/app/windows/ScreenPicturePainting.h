#pragma once
// Paints the picture as the program lays it out for a screen: white under the picture, each
// piece a band of whole device pixels, with the painter's units the device's pixels.

class QPainter;
struct ScreenPicture;

void PaintScreenPicture(QPainter& painter, const ScreenPicture& screen);
