/*
 * Registers the scenes, screens and popups of the two quizzes, one about voices and one about
 * emojis. A scene holds a frame that names its screen and a GameManager object with that quiz's
 * manager. A screen builder first calls BuildBoard for the common parts, then passes the answer
 * cards to its menu and fills the clue window. The voice screen draws a live spectrum of its
 * speaker there, and the emoji screen two pictures with a plus between them.
 */
#include "scenes/quiz/quiz_scenes.h"

#include "game/quiz/audio_visualizer.h"
#include "game/quiz/guess_emoji.h"
#include "game/quiz/guess_voice.h"
#include "game/start/scene_load_manager.h"
#include "scenes/ads/promotion.h"
#include "scenes/common/flourish.h"
#include "scenes/common/scene_frame.h"
#include "scenes/common/widgets.h"
#include "scenes/quiz/quiz_pieces.h"

namespace quiz {
namespace {

using AnalyticID::GameModeName;

// A gap of half the thickness makes the two middle bars as far apart as the rest.
constexpr float kBarThickness = 12;
constexpr float kBarGap = kBarThickness / 2;

void BuildSpectrumBar(ui::Node bar) {
    // The image has to be on the node before MainImg is set from it below. At 12 by 12 a bar
    // begins as a square.
    bar.Size(kBarThickness, kBarThickness).Add<Image>(Sprite::Load("ui/spectrum_bar"));
    auto& controller = bar.Add<VisualizerObjectController>();
    controller.MainRect = bar;
    controller.MainImg = bar;
}

// The kick drum reads thirty times as high as the hi-hats, and no one gain suits both. So three visualisers
// lie on top of each other: the deafest and tallest at the back, the keenest and shortest in front.
void AddSpectrum(ui::Node window, AudioSource& source) {
    struct Layer {
        float sensitivity;
        float height;
        std::vector<Color> colors;
    };
    const Layer layers[] = {
        {2500, 404, {theme::kPurple, theme::kPink, theme::kPink}},
        {7500, 280, {theme::kPink, theme::kOrange, theme::kYellow}},
        {27000, 156, {theme::kBlue, theme::kTeal, theme::kGreen}},
    };
    // The bands above 8 kHz hold little, and are left outside.
    const ui::Node view = window.AddChild("spectrum").Size(2 * 22 * (kBarThickness + kBarGap), 420).Masked();
    for (const Layer& layer : layers) {
        // The turn by 90 degrees stands the bars upright, so what the visualiser calls a bar's
        // width is its height on the screen. That is why the layer's height goes into maxBarWidth.
        auto& visualizer = view.AddChild("AudioVisualizer").Rotate(90).Add<AudioVisualizer>();
        visualizer.audioSource = source;
        visualizer.barTemplate = Template("bar", BuildSpectrumBar);
        // The fewest that still give each bar a band of its own.
        visualizer.numberOfBars = AudioVisualizer::fftSize / 2 + 1;
        visualizer.barSpacing = kBarGap;
        visualizer.sensitivity = layer.sensitivity;
        // As long as the bar is thick, so a silent band still shows as a square.
        visualizer.minBarWidth = kBarThickness;
        visualizer.maxBarWidth = layer.height;
        visualizer.colorGradient = layer.colors;
    }
}

ui::Node AddQuestionMark(ui::Node parent, float x, float phase = 0) {
    return ui::Sway(parent.AddImage("questionMark", "icons/question").At(x, 0), 10, 1.2f, phase);
}

void BuildVoiceScreen(ui::Node root) {
    auto& screen = root.Add<GuessVoice::GuessVoiceGameMenu>();
    // Must come before the spectrum, which reads the audio source through this field.
    screen.audioObjectController = AddSpeaker(root);
    // The height must be above zero, because adRow is dereferenced below and exists only when a
    // height was asked for.
    const Board board =
        BuildBoard(root, screen, "quiz_voice", "Guess Voice", kPubScaleSlotSize.y + 2 * theme::kGap);
    screen.listAnswerVoiceSlotController = board.cards;
    screen.nativePubScaleObj = AddPubScaleSlot(*board.adRow, "guess_voice");

    // Added before the spectrum, so it lies behind the bars.
    board.clue.AddImage("display", "ui/rounded").Stretch().Tint(theme::kInk);
    AddSpectrum(board.clue, *screen.audioObjectController->audioSource);

    const ui::Node listening = ui::BounceIn(board.barRow.AddChild("audioBgObj").Hidden());
    // Hidden at first, in the row where the countdown timer also appears.
    screen.audioBgObj = listening;
    screen.fillAudioQuestionImg =
        AddBar(listening, "fillAudioQuestionImg", "ui/bar_fill_blue", "icons/sound_on");

    // The display has fallen silent by then.
    AddQuestionMark(ui::BounceIn(board.overClue.Scale(1.3f)), 0);
}

void BuildEmojiScreen(ui::Node root) {
    constexpr float kSide = 250;
    auto& screen = root.Add<GuessEmoji::GuessEmojiGameMenu>();
    const Board board = BuildBoard(root, screen, "quiz_emoji", "Guess Emoji");
    screen.listAnswerEmojiSlotController = board.cards;

    // Belongs to neither group below, so it stays while the question marks and the pictures change
    // places.
    board.clue.AddImage("plus", "icons/plus");
    const ui::Node unknown = board.clue.AddChild("questionObj");
    AddQuestionMark(unknown, -kSide - 30);
    AddQuestionMark(unknown, kSide + 30, 0.5f);
    screen.questionObj = unknown;

    // Starts hidden while the question marks show. Pictures 300 wide at -250 and 250 leave 200 in
    // the middle for the plus.
    const ui::Node pictures = board.clue.AddChild("displayQuestionObj").Hidden();
    const auto picture = [&](const char* name, float x, float delay) {
        const ui::Node image = pictures.AddImage(name, Sprite()).Size(300, 300).At(x, 0);
        // The delay also sets the phase of the bobbing. The second picture comes 0.12 seconds
        // after the first and bobs with a phase of 0.48, so the two do not move in step.
        return ui::Bob(ui::BounceIn(image, delay), 10, 1.2f, 4 * delay);
    };
    screen.displayQuestionObj = pictures;
    screen.question1Img = picture("question1Img", -kSide, 0);
    screen.question2Img = picture("question2Img", kSide, 0.12f);
}

// Manager needs the fields gameMode and audioObjectController.
template <class Manager>
void RegisterQuizScene(const char* name, eUIName screen, GameModeName mode) {
    // The builder outlives this call, so it captures by value. References to the parameters would
    // dangle when the scene is built.
    Scenes::Register(name, [=](ui::Node root) {
        AddSceneFrame(root, {screen});
        const ui::Node object = root.AddChild("GameManager");
        auto& manager = object.Add<Manager>();
        manager.gameMode = mode;
        manager.audioObjectController = AddSpeaker(object);
    });
}

}  // namespace
}  // namespace quiz

void RegisterQuizScenes() {
    using namespace quiz;
    RegisterQuizScene<GuessVoice::GuessVoiceGameManager>(
        SceneLoadManager::nameSceneGameGuessVoice, eUIName::GuessVoiceGameMenu, GameModeName::guess_voice);
    RegisterScreen(eUIName::GuessVoiceGameMenu, BuildVoiceScreen);
    // The popups of both quizzes use the same builders under separate UI names, so a change to one
    // of these builders shows in both.
    RegisterScreen(eUIName::GuessVoiceCorrectPopup, BuildCorrectPopup);
    RegisterScreen(eUIName::GuessVoiceLosePopup, BuildLosePopup);

    RegisterQuizScene<GuessEmoji::GuessEmojiGameManager>(
        SceneLoadManager::nameSceneGameGuessEmoji, eUIName::GuessEmojiGameMenu, GameModeName::guess_emoji);
    RegisterScreen(eUIName::GuessEmojiGameMenu, BuildEmojiScreen);
    RegisterScreen(eUIName::GuessEmojiCorrectPopup, BuildCorrectPopup);
    RegisterScreen(eUIName::GuessEmojiLosePopup, BuildLosePopup);
}
