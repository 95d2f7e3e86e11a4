#include "game/quiz/QuizPanelBuilder.h"

#include <iterator>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveDataManager.h"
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
#include "game/quiz/QuizBoardParts.h"
#include "game/quiz/QuizManager.h"
#include "game/quiz/QuizPanel.h"
#include "game/ui/PopUpParts.h"

namespace yuki {

namespace {

using PopUpParts::UiObject;
using PopUpParts::PlaceTopLeft;

// Reference canvas units. The window leaves the top buttons (the way back
// out of the zoomed view) and the inventory bar at the bottom free.
constexpr Vec2 kWindowAt{40, 330};
constexpr Vec2 kWindowSize{1000, 1200};
constexpr float kTitleHeight = 110;
constexpr Vec2 kAnswerSize{420, 150};
constexpr float kAnswerBottom = 30;
constexpr Vec2 kDialSize{150, 220};
constexpr Vec2 kPictureSize{150, 150};
constexpr float kRowSpacing = 14;
constexpr Vec2 kCellSize{160, 160};
constexpr Vec2 kCellSpacing{10, 10};

constexpr Color kWindowColor{0.09f, 0.12f, 0.18f, 0.96f};
constexpr Color kDialColor{0.93f, 0.95f, 0.98f, 1};
constexpr Color kAnswerColor{0.22f, 0.36f, 0.55f, 1};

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
    AddLabel(object, std::move(title), 56, Color::White());
}

// A content of the panel: hidden while its puzzle is put together, so the
// puzzle and its buttons wake only when start-up first shows it.
GameObject& AddContent(GameObject& panel, int quiz, std::string title) {
    GameObject& content = UiObject(panel, "Quiz" + std::to_string(quiz));
    RectOf(content).Stretch();
    content.SetActive(false);
    AddTitle(content, std::move(title));
    return content;
}

template <class Check>
void AddAnswerButton(GameObject& content, Check check) {
    GameObject& object = UiObject(content, "Answer");
    RectTransform& rect = RectOf(object);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -kAnswerBottom};
    rect.sizeDelta = kAnswerSize;
    object.AddComponent<Image>().color = kAnswerColor;
    object.AddComponent<Button>().AddListener([check] {
        if (QuizManager* manager = QuizManager::instance()) (manager->*check)();
    });
    AddLabel(object, "決定", 60, Color::White());
}

// A centred row of buttons between the title and the answer button.
GameObject& AddRow(GameObject& content, float height) {
    GameObject& row = UiObject(content, "Row");
    PlaceTopLeft(row, {0, (kWindowSize.y - height) / 2 - 40}, {kWindowSize.x, height});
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
    label.fontSize = 40;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = Color{0.3f, 0.34f, 0.42f, 1};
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

// A picture holder that takes taps: its image is the picture, its label the picture's mark.
template <class Holder>
Holder& AddPictureButton(GameObject& row, Image*& image, Text*& mark) {
    GameObject& object = UiObject(row, "Picture");
    RectOf(object).sizeDelta = kPictureSize;
    image = &object.AddComponent<Image>();
    object.AddComponent<Button>();
    auto& holder = object.AddComponent<Holder>();
    mark = &AddLabel(object, "", 100, Color::Black());
    return holder;
}

// A grid of generated cells, copied from a template that sits in a holder that is never shown.
template <class Cell>
void AddGeneratedBoard(GameObject& content, GameObject*& buttonTemplate, Transform*& parentTransform) {
    GameObject& holder = UiObject(content, "Templates");
    holder.SetActive(false);
    auto detached = MakeQuizCellTemplate<Cell>(kCellSize, 64);
    buttonTemplate = &Instantiate(*detached, &holder);
    GameObject& grid = MakeQuizGrid(content, "Grid", kCellSize, kCellSpacing, 5, 5);
    RectOf(grid).anchoredPosition = {0, -40};
    parentTransform = &grid.transform();
}

void BuildQuiz0(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, 0, "数字を合わせる");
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

void BuildQuiz1(GameObject& panel) {
    GameObject& object = AddContent(panel, 1, "登る道を選ぶ");
    auto& quiz = object.AddComponent<Quiz1>();
    AddGeneratedBoard<Quiz1Button>(object, quiz.buttonTemplate, quiz.parentTransform);
    quiz.SetSaveAction([] {
        if (SaveDataManager* save = SaveDataManager::instance()) save->SaveQuiz1Data();
    });
    AddAnswerButton(object, &QuizManager::CheckQuiz1Answer);
}

void BuildQuiz2(GameObject& panel) {
    GameObject& object = AddContent(panel, 2, "渡る道を選ぶ");
    auto& quiz = object.AddComponent<Quiz2>();
    AddGeneratedBoard<Quiz2Button>(object, quiz.buttonTemplate, quiz.parentTransform);
    quiz.SetSaveAction([] {
        if (SaveDataManager* save = SaveDataManager::instance()) save->SaveQuiz2Data();
    });
    // Quiz 2 has no answer button: its "=" cells submit.
    quiz.SetSubmitAction([] {
        if (QuizManager* manager = QuizManager::instance()) manager->CheckQuiz2Answer();
    });
}

void BuildQuiz3(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, 3, "雪洞の掘り方");
    auto& quiz = object.AddComponent<Quiz3>();
    quiz.sprites = content.quiz3Pictures;
    GameObject& row = AddRow(object, kPictureSize.y);
    std::size_t place = 0;
    for (Quiz3ImageType answer : content.quiz3Answers) {
        Image* image = nullptr;
        Text* mark = nullptr;
        auto& button = AddPictureButton<Quiz3Button>(row, image, mark);
        if (place < content.quiz3Captions.size()) AddPictureCaption(button.gameObject(), content.quiz3Captions[place++]);
        button.correctImageType = answer;
        button.image = image;
        button.mark = mark;
        // The holder starts on the first picture, which is what value 0 stands for.
        if (!quiz.sprites.empty()) ShowQuizPicture(*image, mark, quiz.sprites.front());
        button.gameObject().GetComponent<Button>()->AddListener([&button] { button.TapButton(); });
        quiz.buttons.push_back(&button);
    }
    AddAnswerButton(object, &QuizManager::CheckQuiz3Answer);
}

void BuildQuiz4(GameObject& panel) {
    GameObject& object = AddContent(panel, 4, "パスワード");
    auto& quiz = object.AddComponent<Quiz4>();
    GameObject& row = AddRow(object, kDialSize.y);
    for (int i = 0; i < 4; ++i) quiz.buttoms.push_back(&AddDial<Quiz4Button>(row, kDialSize, 120));
    quiz.SetSaveAction([] {
        if (SaveDataManager* save = SaveDataManager::instance()) save->SaveQuiz4Data();
    });
    AddAnswerButton(object, &QuizManager::CheckQuiz4Answer);
}

void BuildQuiz5(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, 5, "丘の形");
    auto& quiz = object.AddComponent<Quiz5>();
    quiz._hillImages = content.quiz5Pictures;
    GameObject& row = AddRow(object, kPictureSize.y);
    std::size_t place = 0;
    for (HillType answer : content.quiz5Answers) {
        Image* image = nullptr;
        Text* mark = nullptr;
        auto& button = AddPictureButton<Quiz5Button>(row, image, mark);
        if (place < content.quiz5Captions.size()) AddPictureCaption(button.gameObject(), content.quiz5Captions[place++]);
        button._answer = answer;
        button._buttonImage = image;
        button._buttonMark = mark;
        quiz._buttons.push_back(&button);
    }
    AddAnswerButton(object, &QuizManager::CheckQuiz5Answer);
}

void BuildQuiz6(GameObject& panel, const QuizContent& content) {
    GameObject& object = AddContent(panel, 6, "音符を合わせる");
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
    PlaceTopLeft(panel, kWindowAt, kWindowSize);
    // The window takes the taps that miss its buttons, so none reach the field behind it.
    panel.AddComponent<Image>().color = kWindowColor;
    panel.SetActive(false);
    quizPanel.quizPanel = &panel;

    BuildQuiz0(panel, content);
    BuildQuiz1(panel);
    BuildQuiz2(panel);
    BuildQuiz3(panel, content);
    BuildQuiz4(panel);
    BuildQuiz5(panel, content);
    BuildQuiz6(panel, content);
    for (const auto& child : panel.children())
        if (child->name().starts_with("Quiz")) quizPanel.quizContens.push_back(child.get());
    return quizPanel;
}

}  // namespace yuki
