#pragma once
// The panel's scene as the panel itself asks for it: its projection and the reading of its
// fields, from PanelProjection and PanelScene, which lie over the panel.

#include "PanelSceneSource.h"

#include <QObject>

class TControl_Panel;

class PanelSceneLink : public QObject, public PanelSceneSource {
public:
    // Belongs to the panel and gives it its scene from now on.
    explicit PanelSceneLink(TControl_Panel& panel);

    void StoreProjection(ViewEngine& view) override;
    void OpenProjectionField(int field) override;
    void CheckScene() override;

private:
    TControl_Panel& panel_;
};
