#pragma once
// A scene in a page's address: "#scene=" and the scene file's text, with every byte but ASCII
// letters, digits and "-._~" written as "%XX", so that the address survives mail, chat, QR codes
// and quoting in HTML or a shell. The page keeps its panel's scene in its address this way, and
// `vexlar --link` prints the same fragment for a scene file.

#include "Scene.h"
#include "SceneFile.h"

#include <string>
#include <string_view>

class SceneLink {
public:
    static constexpr std::string_view Prefix = "#scene=";
    // How reports name the scene of an address, where a file's reports name the file.
    static constexpr std::string_view ReportName = "#scene";

    // The fragment for the scene as WriteSceneFile writes it, so that every scene has one link.
    static std::string Fragment(const Scene& scene);
    static std::string Encoded(std::string_view text);

    // Whether an address' fragment (with its "#", as the page's location gives it) holds a scene;
    // any other fragment is no concern of ours.
    static bool HoldsScene(std::string_view fragment);
    // The fragment's scene, read by the scene file reader with its reports and warnings. A "%"
    // without two hexadecimal digits after it refuses the whole fragment, as a file that is no
    // scene file is refused. Escapes are read in either case, and anything else as it stands,
    // so an address typed or edited by hand reads as written.
    static SceneFileReading Read(std::string_view fragment);
    // The report of a fragment that holds no scene, with its full stop, and what is shown in
    // its place: the page opens with the initial scene and drops the fragment from its address.
    static std::string DamagedReport(const std::string& problem);
};
