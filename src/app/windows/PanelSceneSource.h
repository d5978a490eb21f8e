#pragma once
// What the panel's own code asks of the scene laid over its fields: the projection, which the
// form does not hold, and the reading of every field as "Start" reads them. The panel knows it
// by this alone, so the code that lays the scene over the panel may know the panel.

class ViewEngine;

class PanelSceneSource {
public:
    virtual ~PanelSceneSource() = default;

    // Stores the projection's kind, eye and normal into the engine.
    virtual void StoreProjection(ViewEngine& view) = 0;
    // Opens the projection's dialog with the eye's or the normal's field focused and selected.
    virtual void OpenProjectionField(int field) = 0;
    // Reads the fields in the run's order; throws the FieldFailure that "Start" reports.
    virtual void CheckScene() = 0;
};
