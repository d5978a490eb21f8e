#pragma once
// The worksheet painted: on any paint device (a printer, a PDF) from the page the program laid
// out, and as the bytes of a one-page PDF made from a scene's run.

#include "RunFaultCause.h"
#include "Scene.h"
#include "Worksheet.h"

#include <QByteArray>

class QPainter;

// The paper the user's locale prints on: Letter where it measures in the US way, else A4.
Paper PaperOfLocale();

// Paints the page with the painter's device in millimetres times unitsPerMillimetre.
void PaintWorksheet(QPainter& painter, const WorksheetPage& page, double unitsPerMillimetre);

// The worksheet of the scene (texts as typed, numbers as read) with the given pictures, as a PDF.
// A fault before the last picture throws FloatFault, with cause, when given, saying what to
// change. Needs a GUI application for its fonts.
QByteArray MakeWorksheetPdf(const Scene& texts, const SceneNumbers& scene, const std::vector<int>& pictures,
                            Paper paper, RunFaultCause* cause = nullptr);
