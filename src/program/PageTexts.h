#pragma once
// What the page says of what the browser did for it, or would not do: copies and downloads, a
// dropped file, the end. On the desktop the dialogs and the clipboard say these things in their
// own way. Whole sentences; a name one carries stands in it as {file} or {why}.

namespace PageTexts {

inline constexpr const char* PictureCopied = "Picture copied";
inline constexpr const char* LinkCopied = "Link to this scene copied";
inline constexpr const char* Saved = "Saved {file}";
inline constexpr const char* Opened = "Opened {file}";
inline constexpr const char* NoPictureClipboard =
    "This browser lets no page copy a picture to the clipboard; Save picture downloads it instead";
inline constexpr const char* PictureCopyRefused =
    "The browser refused to copy the picture ({why}); Save picture downloads it instead";
inline constexpr const char* PictureNotSaved = "The picture could not be saved: {why}";
inline constexpr const char* NoPng = "the browser made no PNG of the picture";
inline constexpr const char* NoClipboard =
    "This browser lets no page copy to the clipboard; copy the page's address, which holds the scene";
inline constexpr const char* LinkCopyRefused =
    "The browser refused to copy the link ({why}); copy the page's address, which holds the scene";
inline constexpr const char* OneSceneAtATime = "One scene is opened at a time: drop a single scene file";
inline constexpr const char* ReloadWithScene = "Reload the page to start it again with this scene.";
inline constexpr const char* StartAgainWithScene = "Start Vexlar again with this scene";

// The files the page offers for download.
inline constexpr const char* PictureFile = "vexlar.png";
inline constexpr const char* SvgFile = "vexlar.svg";
inline constexpr const char* AnimationFile = "vexlar.gif";
inline constexpr const char* SceneFile = "scene.vexlar";

} // namespace PageTexts
