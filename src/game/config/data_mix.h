#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "player/type_mix_model.h"

// The cards of each step of the Mix screen.
struct DataSkinMeshHead {
    std::vector<Sprite> imgHead;
    REFLECT(imgHead)
};

struct DataSkinMeshEye {
    std::vector<Sprite> imgEyea;
    REFLECT(imgEyea)
};

struct DataSkinMeshMouth {
    std::vector<Sprite> imgMouth;
    REFLECT(imgMouth)
};

struct DataSkinMeshBody {
    std::vector<Sprite> imgBody;
    REFLECT(imgBody)
};

struct DataSkinMeshHeadPhone {
    std::vector<Sprite> imgHeadPhone;
    REFLECT(imgHeadPhone)
};

// Pictures and loops pair up by position.
struct DataSong {
    std::vector<Sprite> imgSong;
    std::vector<eSoundName> sound;
    REFLECT(imgSong, sound)
};

// One step. Only the holder that matches `option` counts.
struct DataListModeMix {
    TypeOption option = TypeOption::Head;
    DataSkinMeshHead dataHead;
    DataSkinMeshBody dataSkinMeshBody;
    DataSkinMeshMouth dataSkinMeshMouth;
    DataSkinMeshHeadPhone dataSkinHeadPhone;
    DataSong dataSong;
    DataSkinMeshEye dataSkinEyea;
    REFLECT(option, dataHead, dataSkinMeshBody, dataSkinMeshMouth, dataSkinHeadPhone, dataSong, dataSkinEyea)

    bool IsHeadOption() const { return option == TypeOption::Head; }
    bool IsEyea() const { return option == TypeOption::Eyea; }
    bool IsMouthOption() const { return option == TypeOption::Mouth; }
    bool IsBodyOption() const { return option == TypeOption::Body; }
    bool IsHeadPhoneOption() const { return option == TypeOption::HeadPhone; }
    bool IsSongOption() const { return option == TypeOption::Song; }

    const std::vector<Sprite>& Pictures() const {
        if (IsHeadOption()) return dataHead.imgHead;
        if (IsEyea()) return dataSkinEyea.imgEyea;
        if (IsMouthOption()) return dataSkinMeshMouth.imgMouth;
        if (IsBodyOption()) return dataSkinMeshBody.imgBody;
        return IsHeadPhoneOption() ? dataSkinHeadPhone.imgHeadPhone : dataSong.imgSong;
    }
};

// A theme's six steps, in order.
struct DataMix {
    StateGame stateGame = StateGame::Nomal;
    std::vector<DataListModeMix> datalist;
    REFLECT(stateGame, datalist)
};

// The dances, by song id.
struct DataAnim {
    std::vector<std::string> lsAnim;
    REFLECT(lsAnim)
};

struct DataMixTrend {
    TypeMixModel listInfoMixTrending;
    REFLECT(listInfoMixTrending)
};

// A theme's ready-made mixes. The table "dataMixTrending" is a list of these.
struct DataMixTrending {
    StateGame stateSelect = StateGame::Nomal;
    std::vector<DataMixTrend> datamixtrending;
    REFLECT(stateSelect, datamixtrending)
};
