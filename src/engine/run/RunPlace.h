#pragma once
// Where a run stands, in the numbering of the exported pictures: picture 1 is the set-up's (the
// axes alone), picture K + 1 shows the box after frame K, and the last picture is the one kept.

#include <string>

struct RunStage;

struct RunPlace {
    int Picture = 1;     // 1 to AnimationRun::Pictures
    int Phase = 0;       // of the frame the picture shows: 1 to 4, or 0 for the set-up's picture
    int StepInPhase = 0; // 1-based within Phase
    bool Ended = false;  // the picture kept after the run

    // The picture on the screen while a run waits in frame `frame` (1 to AnimationRun::Frames):
    // the one drawn by the frame before.
    static RunPlace Waiting(int frame);
    // The picture on the screen while a run waits at stage, the kept one for a run held at its end.
    static RunPlace Waiting(const RunStage& stage);
    // The picture kept once the run is over.
    static RunPlace AfterRun();
    // Picture `picture` of the sequence, 1 to AnimationRun::Pictures.
    static RunPlace OfPicture(int picture);

    // "picture 120 of 334 (turning about x, step 86 of 100)"
    std::string Text() const;
    // What the picture shows, in words: "Axes alone", "Box at picture 120 of 334, turning about
    // the x axis, step 86 of 100", "Run ended: axes and the start box".
    std::string Description() const;
    // The picture's place in the words of a description, for a sentence that says what the run
    // does there: "picture 120 of 334, turning about the x axis, step 86 of 100", "picture 1 of
    // 334, axes alone", "picture 334 of 334, the run's end".
    std::string Words() const;

    // A caption for the printed picture: "Picture 34 of 334: the shift done, the turn about x
    // begins", "Picture 60 of 334: the turn about x, step 26 of 100".
    std::string Caption() const;

    // What the picture shows when a run stopped on a fault at stage, in the same words:
    // "Run stopped by a fault at picture 120 of 334, turning about the x axis, step 86 of 100".
    static std::string FaultDescription(const RunStage& stage);
};
