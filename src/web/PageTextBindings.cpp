// The page's own sentences and download names, as the program words them, by name.

#include "PageTexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// Builds a new JavaScript object on each call and copies a fixed set of PageTexts constants into
// it, one property to a constant. Each goes in as a std::string, a type embind hands over as a
// JavaScript string. Nothing is kept between calls, so the script may hold or change its object
// freely.
val Texts() {
    val texts = val::object();
    texts.set("pictureCopied", std::string(PageTexts::PictureCopied));
    texts.set("linkCopied", std::string(PageTexts::LinkCopied));
    texts.set("saved", std::string(PageTexts::Saved));
    texts.set("opened", std::string(PageTexts::Opened));
    texts.set("noPictureClipboard", std::string(PageTexts::NoPictureClipboard));
    texts.set("pictureCopyRefused", std::string(PageTexts::PictureCopyRefused));
    texts.set("pictureNotSaved", std::string(PageTexts::PictureNotSaved));
    texts.set("noPng", std::string(PageTexts::NoPng));
    texts.set("noClipboard", std::string(PageTexts::NoClipboard));
    texts.set("linkCopyRefused", std::string(PageTexts::LinkCopyRefused));
    texts.set("oneSceneAtATime", std::string(PageTexts::OneSceneAtATime));
    texts.set("reloadWithScene", std::string(PageTexts::ReloadWithScene));
    texts.set("startAgainWithScene", std::string(PageTexts::StartAgainWithScene));
    texts.set("pictureFile", std::string(PageTexts::PictureFile));
    texts.set("svgFile", std::string(PageTexts::SvgFile));
    texts.set("animationFile", std::string(PageTexts::AnimationFile));
    texts.set("sceneFile", std::string(PageTexts::SceneFile));
    return texts;
}

} // namespace

// The script depends on the name pageTexts and on the property names set in Texts: rename one here
// alone and the script reads undefined.
EMSCRIPTEN_BINDINGS(vexlar_page_texts) {
    emscripten::function("pageTexts", &Texts);
}
