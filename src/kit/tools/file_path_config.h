/*
 * Builds each path once at startup by joining a fixed suffix to one shared root. As inline
 * constants they are single objects across the program, and a global defined in a file after
 * including this header is initialized after them.
 */
#pragma once

#include <string>

// Where editor tools put the kit's files. Templates are builders, so they are source files too.
namespace FilePathConfig {

// Must stay above the paths, which copy it when they are built. Each suffix brings its own leading
// slash, so the root should not end in one.
inline const std::string FilePathRoot;

inline const std::string AudioManagerTemplate = FilePathRoot + "/Audio/AudioManager.cpp";
inline const std::string eAudioName = FilePathRoot + "/Audio/eAudioName.h";
inline const std::string AudioTable = FilePathRoot + "/Audio/AudioTable.asset";
inline const std::string AudioTableAsset = FilePathRoot + "/Audio/AudioAsset.asset";

inline const std::string PoolingManagerTemplate = FilePathRoot + "/Pooling/PoolingManager.cpp";
inline const std::string ePoolTemplate = FilePathRoot + "/Pooling/ePoolTemplate.h";
inline const std::string PoolingTable = FilePathRoot + "/Pooling/PoolingTable.asset";
inline const std::string PoolingTableAsset = FilePathRoot + "/Pooling/PoolAsset.asset";

inline const std::string CanvasPrefManagerTemplate = FilePathRoot + "/Canvas/CanvasPrefManager.cpp";
inline const std::string eUIName = FilePathRoot + "/Canvas/eUIName.h";
inline const std::string CanvasTable = FilePathRoot + "/Canvas/CanvasPrefTable.asset";
inline const std::string CanvasTableAsset = FilePathRoot + "/Canvas/CanvasPrefAssets.asset";

// Unlike the groups above, this one has no table or asset, and its two headers sit one folder
// deeper.
inline const std::string GameDataManagerTemplate = FilePathRoot + "/GameData/GameData.cpp";
inline const std::string eData = FilePathRoot + "/GameData/Scripts/eData.h";
inline const std::string GameDataControl = FilePathRoot + "/GameData/Scripts/GameDataControl.h";

inline const std::string SpineAnimationName = FilePathRoot + "/SpineAnimation/SpineAnimationName.h";
inline const std::string SpineNameAsset = FilePathRoot + "/SpineAnimation/SpineNameAsset.asset";

}  // namespace FilePathConfig
