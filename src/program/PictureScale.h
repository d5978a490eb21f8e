#pragma once
// How large a face shows the square picture in an area of the screen, such as a full screen or a
// phone's narrow page.

struct PictureScale {
    // Screen pixels per picture pixel. Whole numbers keep every picture pixel a crisp square of
    // screen pixels; a fraction, used only where even one screen pixel per picture pixel does not
    // fit, leaves lines a crisp copy would drop, so the face smooths it.
    double Factor = 1;
    bool Whole = true;

    // The largest whole-number scale at which a picture pictureSide pixels square fits in an
    // area of areaWidth by areaHeight screen (device) pixels, or, in an area narrower or lower
    // than the picture, the fraction that fits it exactly. An area with no room (empty, negative
    // or not a number) gives 0.
    static PictureScale ToFit(int pictureSide, double areaWidth, double areaHeight);
};
