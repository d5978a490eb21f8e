#pragma once
// A run whose scene is numbers read before it began, as the export's, the page's and many tests'
// runs are; what a wait does is left to whoever derives from it.

#include "AnimationRun.h"
#include "Scene.h"

class SceneRunHost : public RunHost {
public:
    explicit SceneRunHost(const SceneNumbers& scene) : scene_(scene) {}

    void Setting(ViewEngine& view) override { scene_.StoreSetting(view); }
    void ReadBox(TBox& box) override { box = scene_.Box(); }

private:
    SceneNumbers scene_;
};
