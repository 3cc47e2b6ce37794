#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/render/sprite.h"

// In pixels.
REFLECT_ENUM(TypeSizeImgMoreGamePubScale, S840x296, S928x256);

// One of our other games, as a PubScale slot shows it.
struct MoreGamePubScale {
    TypeSizeImgMoreGamePubScale type = TypeSizeImgMoreGamePubScale::S840x296;
    Sprite spriteGame;
    std::string linkGame;
    std::string idGame;
    REFLECT(type, spriteGame, linkGame, idGame)
};

// What the PubScale slots show while they wait for an ad: the games of the remote record, or the defaults.
class MoreGameInPubScale : public SingletonComponent<MoreGameInPubScale> {
public:
    // The item at that index, which is empty until its download ends; else the default of that size, or null.
    std::shared_ptr<const MoreGamePubScale> GetMoreGamePubScale(
        int index, TypeSizeImgMoreGamePubScale typeSizeImgMoreGamePubScale) const;
    // The position of that size's default, or -1.
    int FindDefault(TypeSizeImgMoreGamePubScale type) const;
    void CreateMoreGame();
    void LoadItem(int index);

    void OnStart() override { StartRoutine(WaitFirebase()); }

    std::vector<MoreGamePubScale> listDefaultMoreGamePubScale;

private:
    Routine WaitFirebase();

    std::vector<std::string> listImageLink;
    std::vector<std::string> listSizeImage;
    std::vector<std::string> listGameLink;
    std::vector<std::string> listIdGame;
    std::vector<std::shared_ptr<MoreGamePubScale>> listMoreGamePubScale;
};
