#include "game/quiz/QuizPanelBuilder.h"

#include <iterator>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Texts.h"
#include "game/quiz/NumButton.h"
#include "game/quiz/Quiz0.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz1Button.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz2Button.h"
#include "game/quiz/Quiz3.h"
#include "game/quiz/Quiz3Button.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz4Button.h"
#include "game/quiz/Quiz5.h"
#include "game/quiz/Quiz5Button.h"
#include "game/quiz/Quiz6.h"
#include "game/quiz/Quiz6Button.h"
#include "game/quiz/QuizArt.h"
#include "game/quiz/QuizBoardParts.h"
#include "game/quiz/QuizManager.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizSaves.h"
#include "game/ui/PopUpParts.h"

namespace yuki {

namespace {

using PopUpParts::PlaceTopLeft;
using PopUpParts::UiObject;

// Reference canvas units. The window leaves the top buttons free, the way back out of a zoomed view
// ("▼ 戻る") whole under them, and a band at the bottom for the message window; its guard covers the
// field's arrows and the inventory, so while a quiz is open only the quiz, the top buttons and the way
// back take taps.
constexpr float kGuardTop = 390;
constexpr Vec2 kWindowAt{40, 400};
constexpr Vec2 kWindowSize{1000, 1030};
// Tall enough for a line of text over the window's two option buttons.
constexpr float kMessageBandTop = kWindowAt.y + kWindowSize.y + 10;
// The message window's bottom edge stands this far above the canvas's (clear of the banner).
constexpr float kMessageWindowBottom = 1740;
constexpr float kTitleHeight = 76;
constexpr float kRuleTop = 80;
constexpr float kRuleHeight = 124;
constexpr float kBoardTop = 214;
constexpr Vec2 kAnswerSize{420, 124};
constexpr float kAnswerBottom = 16;
constexpr Vec2 kDialSize{150, 220};
constexpr Vec2 kPictureSize{280, 280};
constexpr float kRowSpacing = 14;
constexpr Vec2 kCellSize{128, 128};
constexpr Vec2 kCellSpacing{8, 8};
constexpr int kBoardCells = 5;
constexpr float kMarkSize = 40;

constexpr Color kWindowColor{0.09f, 0.12f, 0.18f, 0.96f};
constexpr Color kRuleColor{0.80f, 0.85f, 0.93f, 1};
constexpr Color kDialColor{0.93f, 0.95f, 0.98f, 1};
constexpr Color kAnswerColor{0.22f, 0.36f, 0.55f, 1};
constexpr Color kMarkColor{0.3f, 0.34f, 0.42f, 1};

RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

Text& AddLabel(GameObject& parent, std::string text, float size, Color color) {
    GameObject& object = UiObject(parent, "Label");
    RectOf(object).Stretch();
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = color;
    return label;
}

void AddTitle(GameObject& content, std::string title) {
    GameObject& object = UiObject(content, "Title");
    PlaceTopLeft(object, {0, 0}, {kWindowSize.x, kTitleHeight});
    AddLabel(object, std::move(title), 52, Color::White());
}

// The puzzle's rule under its title, so that it stays in sight once the message window has closed.
void AddRule(GameObject& content, const QuizContent& quizzes, int quiz) {
    if (quiz >= static_cast<int>(quizzes.rules.size())) return;
    GameObject& object = UiObject(content, "Rule");
    PlaceTopLeft(object, {48, kRuleTop}, {kWindowSize.x - 96, kRuleHeight});
    Text& rule = AddLabel(object, quizzes.rules[static_cast<std::size_t>(quiz)], 36, kRuleColor);
    rule.lineSpacing = 1.2f;
}

// A content of the panel: hidden while its puzzle is put together, so the
// puzzle and its buttons wake only when start-up first shows it.
GameObject& AddContent(GameObject& panel, const QuizContent& quizzes, int quiz, std::string title) {
    GameObject& content = UiObject(panel, "Quiz" + std::to_string(quiz));
    RectOf(content).Stretch();
    content.SetActive(false);
    AddTitle(content, std::move(title));
    AddRule(content, quizzes, quiz);
    return content;
}

// A small mark along the bottom edge of a control that a tap cycles through its values. Added after the
// control's own label, so that the control still finds its label first.
void AddCycleMark(GameObject& control, float width) {
    GameObject& object = UiObject(control, "CycleMark");
    RectTransform& rect = RectOf(object);
    rect.PinAt({0, 1}, {0, 0}, {width, kMarkSize + 6});
    auto& label = object.AddComponent<Text>();
    label.text = "↻";
    label.fontSize = kMarkSize;
    label.alignment = TextAnchor::MiddleRight;
    label.color = kMarkColor;
}

template <class Check>
void AddAnswerButton(GameObject& content, Check check) {
    GameObject& object = UiObject(content, "Answer");
    RectTransform& rect = RectOf(object);
    rect.PinAt({0.5f, 1}, {0, -kAnswerBottom}, kAnswerSize);
    object.AddComponent<Image>().color = kAnswerColor;
    object.AddComponent<Button>().AddListener([check] {
        if (QuizManager* manager = QuizManager::instance()) (manager->*check)();
    });
    AddLabel(object, TextOf("quiz.decide"), 60, Color::White());
}

// A centred row of buttons between the rule and the answer button.
GameObject& AddRow(GameObject& content, float height) {
    GameObject& row = UiObject(content, "Row");
    const float middle = (kBoardTop + kWindowSize.y - kAnswerBottom - kAnswerSize.y) / 2;
    PlaceTopLeft(row, {0, middle - height / 2}, {kWindowSize.x, height});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kRowSpacing;
    layout.childAlignment = TextAnchor::MiddleCenter;
    return row;
}

// A tile that takes taps, with a label; `Dial` finds the label and its button itself when it wakes.
template <class Dial>
Dial& AddDial(GameObject& row, Vec2 size, float fontSize) {
    GameObject& object = UiObject(row, "Dial");
    RectOf(object).sizeDelta = size;
    object.AddComponent<Image>().color = kDialColor;
    object.AddComponent<Button>();
    auto& dial = object.AddComponent<Dial>();
    AddLabel(object, "", fontSize, Color::Black());
    AddCycleMark(object, size.x - 8);
    return dial;
}

// The numbers the notes give the dials by.
constexpr const char* kMarks[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};

// A small mark along a dial's top edge, after its number so that the dial still finds the number first.
void AddDialMark(GameObject& dial, const char* mark) {
    GameObject& object = UiObject(dial, "Mark");
    PlaceTopLeft(object, {0, 0}, {kDialSize.x, 50});
    auto& label = object.AddComponent<Text>();
    label.text = mark;
    label.fontSize = kMarkSize;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = kMarkColor;
}

// What a picture button stands for, written just above it (the state names it the tile's mark).
void AddPictureCaption(GameObject& picture, const std::string& caption) {
    GameObject& object = UiObject(picture, "Mark");
    PlaceTopLeft(object, {-20, -62}, {kPictureSize.x + 40, 56});
    auto& label = object.AddComponent<Text>();
    label.text = caption;
    label.fontSize = 44;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = Color::White();
}

// A picture holder that takes taps: its image is the picture's ground, its drawing the picture, its label
// the picture's mark, small in the top corner clear of the drawing.
template <class Holder>
Holder& AddPictureButton(GameObject& row, Image*& image, Text*& mark,
                         const std::vector<QuizPicture>& pictures, int quiz, int place) {
    GameObject& object = UiObject(row, "Picture");
    RectOf(object).sizeDelta = kPictureSize;
    image = &object.AddComponent<Image>();
    object.AddComponent<Button>();
    auto& holder = object.AddComponent<Holder>();
    mark = &AddLabel(object, "", 52, kMarkColor);
    RectTransform& corner = RectOf(mark->gameObject());
    corner.PinAt({0, 0}, {10, 4}, {80, 64});
    mark->alignment = TextAnchor::UpperLeft;
    AddCycleMark(object, kPictureSize.x - 8);
    QuizArt::Add(object, kPictureSize, pictures, quiz, place);
    return holder;
}

// A row of picture buttons, one for each answer, each captioned from its place in the row when the
// content gives captions; `attach` hands each button its answer, picture and mark.
template <class Holder, class Answer, class Attach>
void AddPictureRow(GameObject& content, int quiz, const std::vector<QuizPicture>& pictures,
                   const std::vector<Answer>& answers, const std::vector<std::string>& captions,
                   Attach attach) {
    GameObject& row = AddRow(content, kPictureSize.y);
    for (std::size_t place = 0; place < answers.size(); ++place) {
        Image* image = nullptr;
        Text* mark = nullptr;
        auto& button = AddPictureButton<Holder>(row, image, mark, pictures, quiz, static_cast<int>(place));
        if (place < captions.size()) AddPictureCaption(button.gameObject(), captions[place]);
        attach(button, answers[place], *image, *mark);
    }
}

// A grid of generated cells, copied from a template that sits in a holder that is never shown.
template <class Cell>
void AddGeneratedBoard(GameObject& content, GameObject*& buttonTemplate, Transform*& parentTransform) {
    GameObject& holder = UiObject(content, "Templates");
    holder.SetActive(false);
    auto detached = MakeQuizCellTemplate<Cell>(kCellSize, 56);
    buttonTemplate = &Instantiate(*detached, &holder);
    GameObject& grid = MakeQuizGrid(content, "Grid", kCellSize, kCellSpacing, kBoardCells, kBoardCells);
    const float side = kCellSize.y * kBoardCells + kCellSpacing.y * (kBoardCells - 1);
    RectOf(grid).anchoredPosition = {0, kBoardTop + side / 2 - kWindowSize.y / 2};
    parentTransform = &grid.transform();
}

void BuildQuiz0(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 0, TextOf("quiz.title.digits"));
    auto& quiz = object.AddComponent<Quiz0>();
    GameObject& row = AddRow(object, kDialSize.y);
    // The note names the dials ① to ④; each carries its mark, since the shuffle hides their order.
    std::size_t place = 0;
    for (std::int32_t answer : content.quiz0Answers) {
        auto& dial = AddDial<NumButton>(row, kDialSize, 120);
        dial.answerOfNum = answer;
        if (place < std::size(kMarks)) AddDialMark(dial.gameObject(), kMarks[place++]);
        quiz.numButtons.push_back(&dial);
        quiz._transeforms.push_back(&dial.gameObject());
    }
    AddAnswerButton(object, &QuizManager::CheckQuiz0Answer);
}

void BuildQuiz1(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 1, TextOf("quiz.title.climb"));
    auto& quiz = object.AddComponent<Quiz1>();
    AddGeneratedBoard<Quiz1Button>(object, quiz.buttonTemplate, quiz.parentTransform);
    quiz.SetSaveAction([&quiz] { QuizSaves::SaveQuiz1Data(quiz); });
    AddAnswerButton(object, &QuizManager::CheckQuiz1Answer);
}

void BuildQuiz2(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 2, TextOf("quiz.title.cross"));
    auto& quiz = object.AddComponent<Quiz2>();
    AddGeneratedBoard<Quiz2Button>(object, quiz.buttonTemplate, quiz.parentTransform);
    // Cells the walk cannot take next stay readable, their colours (goal, walked) only a little dimmed.
    quiz.buttonTemplate->GetComponent<Button>()->disabledTint = Color{0.82f, 0.82f, 0.82f, 0.85f};
    // The start and the goal say which they are, over their values.
    GameObject& caption = UiObject(*quiz.buttonTemplate, "Caption");
    RectTransform& line = RectOf(caption);
    line.anchorMin = line.anchorMax = line.pivot = {0.5f, 0};
    line.sizeDelta = {kCellSize.x, 40};
    auto& captionText = caption.AddComponent<Text>();
    captionText.fontSize = kMarkSize - 8;
    captionText.alignment = TextAnchor::MiddleCenter;
    captionText.color = kMarkColor;
    quiz.SetSaveAction([&quiz] { QuizSaves::SaveQuiz2Data(quiz); });
    // Quiz 2 has no answer button: its "=" cells submit.
    quiz.SetSubmitAction([] {
        if (QuizManager* manager = QuizManager::instance()) manager->CheckQuiz2Answer();
    });
}

void BuildQuiz3(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 3, TextOf("quiz.title.snowCave"));
    auto& quiz = object.AddComponent<Quiz3>();
    quiz.sprites = content.quiz3Pictures;
    AddPictureRow<Quiz3Button>(
        object, 3, content.quiz3Pictures, content.quiz3Answers, content.quiz3Captions,
        [&quiz](Quiz3Button& button, Quiz3ImageType answer, Image& image, Text& mark) {
            button.correctImageType = answer;
            button.image = &image;
            button.mark = &mark;
            // The holder starts on the first picture, which is what value 0 stands for.
            if (!quiz.sprites.empty()) ShowQuizPicture(image, &mark, quiz.sprites.front());
            button.gameObject().GetComponent<Button>()->AddListener([&button] { button.TapButton(); });
            quiz.buttons.push_back(&button);
        });
    AddAnswerButton(object, &QuizManager::CheckQuiz3Answer);
}

void BuildQuiz4(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 4, TextOf("quiz.title.password"));
    auto& quiz = object.AddComponent<Quiz4>();
    GameObject& row = AddRow(object, kDialSize.y);
    for (int i = 0; i < 4; ++i) quiz.buttoms.push_back(&AddDial<Quiz4Button>(row, kDialSize, 120));
    quiz.SetSaveAction([&quiz] { QuizSaves::SaveQuiz4Data(quiz); });
    AddAnswerButton(object, &QuizManager::CheckQuiz4Answer);
}

void BuildQuiz5(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 5, TextOf("quiz.title.heights"));
    auto& quiz = object.AddComponent<Quiz5>();
    quiz._hillImages = content.quiz5Pictures;
    AddPictureRow<Quiz5Button>(object, 5, content.quiz5Pictures, content.quiz5Answers, content.quiz5Captions,
                               [&quiz](Quiz5Button& button, HillType answer, Image& image, Text& mark) {
                                   button._answer = answer;
                                   button._buttonImage = &image;
                                   button._buttonMark = &mark;
                                   quiz._buttons.push_back(&button);
                               });
    AddAnswerButton(object, &QuizManager::CheckQuiz5Answer);
}

void BuildQuiz6(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, content, 6, TextOf("quiz.title.signs"));
    auto& quiz = object.AddComponent<Quiz6>();
    GameObject& row = AddRow(object, kDialSize.y);
    // The tin sheet gives each cut by its number, so each dial wears its number.
    std::size_t place = 0;
    for (NoteType answer : content.quiz6Answers) {
        auto& button = AddDial<Quiz6Button>(row, kDialSize, 120);
        button._answer = answer;
        if (place < std::size(kMarks)) AddDialMark(button.gameObject(), kMarks[place++]);
        quiz._quiz6Buttons.push_back(&button);
    }
    AddAnswerButton(object, &QuizManager::CheckQuiz6Answer);
}

}  // namespace

QuizPanel& BuildQuizPanel(GameObject& canvas, const QuizContent& content) {
    GameObject& root = UiObject(canvas, "QuizPanel");
    RectOf(root).Stretch();
    auto& quizPanel = root.AddComponent<QuizPanel>();
    GameObject::Create("QuizManager", &root).AddComponent<QuizManager>();

    GameObject& panel = UiObject(root, "Panel");
    RectOf(panel).Stretch();
    panel.SetActive(false);
    quizPanel.quizPanel = &panel;
    // Taps that miss the window's buttons stop on the guard and the window, so none reach the field,
    // its arrows or the inventory behind them.
    GameObject& guard = UiObject(panel, "QuizTapGuard");
    RectOf(guard).Stretch(0, kGuardTop, 0, 0);
    guard.AddComponent<Image>().color = Color::Clear();
    GameObject& window = UiObject(panel, "Window");
    PlaceTopLeft(window, kWindowAt, kWindowSize);
    window.AddComponent<Image>().color = kWindowColor;

    BuildQuiz0(window, content);
    BuildQuiz1(window, content);
    BuildQuiz2(window, content);
    BuildQuiz3(window, content);
    BuildQuiz4(window, content);
    BuildQuiz5(window, content);
    BuildQuiz6(window, content);
    for (const auto& child : window.children())
        if (child->name().starts_with("Quiz")) quizPanel.quizContens.push_back(child.get());
    quizPanel.messageWindowHeightOverQuiz = kMessageWindowBottom - kMessageBandTop;
    return quizPanel;
}

}  // namespace yuki
