#include "platform/widgets/ComboBox.h"

#include "platform/values/Text.h"
#include "platform/widgets/PastedLines.h"
#include "platform/widgets/TextBox.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

namespace duzo {
namespace {

constexpr int kUsualChars = 20;
constexpr int kFewestChars = 8;
constexpr int kVisibleItems = 16;
constexpr int kLongestText = 1'000'000;

template <class Test>
std::optional<int> FirstItem(const ListItems& items, Test test)
{
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

} // namespace

ComboBox::ComboBox(QWidget* parent, const QString& name, ComboOptions options)
    : QComboBox(parent), Input(this), mOptions(options), mModel(new QStringListModel(this))
{
    setObjectName(name);
    setModel(mModel);
    setMaxVisibleItems(kVisibleItems);
    // Any other policy measures every item, and a list may hold a thousand clients.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    setSizePolicy(options.chars > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (options.typing != Typing::None) {
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        lineEdit()->setMaxLength(kLongestText);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            JoinPastedLines(*lineEdit());
            TextEdited(lineEdit()->text());
        });
        // On leaving, Qt chooses the item that the text names. That is right only for a text just typed:
        // passing through a loaded suburb must not replace the post code beside it.
        disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
        connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
            if (!mIndex && lineEdit()->isModified() && findText(mText) >= 0)
                setCurrentIndex(findText(mText));
        });
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!IsQuiet() && index >= 0)
            Take(index, mItems[index].text, Origin::User);
    });
}

void ComboBox::SetItems(ListItems items)
{
    mItems = std::move(items);
    QStringList texts;
    for (const ListItem& item : mItems)
        texts << item.text;
    Quietly([&] { mModel->setStringList(texts); });
    Show(std::nullopt, {});
    mIndex.reset();
    Take(std::nullopt, {}, Origin::Code);
}

void ComboBox::AddItem(const ListItem& item)
{
    mItems.push_back(item);
    Quietly([&] { addItem(item.text); });
    Show(mIndex, mText);
}

void ComboBox::Select(std::optional<int> index)
{
    if (index && (*index < 0 || *index >= std::ssize(mItems)))
        index.reset();
    const QString text = index ? mItems[*index].text : QString();
    Show(index, text);
    Take(index, text, Origin::Code);
}

bool ComboBox::SelectText(const QString& text)
{
    const auto index = FirstItem(mItems, [&](const ListItem& item) { return SameText(item.text, text); });
    if (index)
        Select(index);
    return index.has_value();
}

void ComboBox::SetText(const QString& text)
{
    if (text == mText)
        return;
    Show(std::nullopt, text);
    Take(std::nullopt, text, Origin::Code);
}

void ComboBox::Show(std::optional<int> index, const QString& text)
{
    // A field that has just been entered stays ready to be typed over.
    const bool untouched =
        isEditable() && window()->focusWidget() == this && UnselectedText(*lineEdit()).isEmpty();
    Quietly([&] {
        if (!isEditable())
            setPlaceholderText(index ? QString() : text);
        setCurrentIndex(index.value_or(-1));
        if (isEditable()) {
            setEditText(text);
            lineEdit()->setCursorPosition(0);
        }
    });
    if (untouched)
        lineEdit()->selectAll();
}

void ComboBox::Take(std::optional<int> index, const QString& text, Origin origin)
{
    const bool otherItem = std::exchange(mIndex, index) != index;
    const bool otherText = std::exchange(mText, text) != text;
    if (otherItem || otherText)
        NoteChange(origin);
    // Typing over an item's text chooses nothing.
    if (otherItem && (index || text.isEmpty()))
        Click.RaiseFrom(origin);
}

ComboBox::Completion ComboBox::Complete(QString typed, bool limitToList) const
{
    qsizetype longest = 0;
    for (const ListItem& item : mItems)
        longest = std::max(longest, item.text.size());
    if (limitToList)
        typed.truncate(longest);
    for (; !typed.isEmpty(); typed.chop(1)) {
        const auto index = FirstItem(
            mItems, [&](const ListItem& item) { return item.text.startsWith(typed, Qt::CaseInsensitive); });
        if (index || !limitToList)
            return {index, typed};
    }
    return {};
}

void ComboBox::TextEdited(const QString& typed)
{
    const int cursor = lineEdit()->cursorPosition();
    const bool limited = mOptions.typing == Typing::LimitToList;
    const bool completes =
        !mErasing && (limited || (mOptions.typing == Typing::Complete && cursor == typed.size()));
    const auto [index, kept] =
        completes ? Complete(typed.left(cursor), limited) : Completion{std::nullopt, typed};
    const QString text = index ? mItems[*index].text : kept;
    if (index != mIndex || text != typed) {
        Show(index, text);
        if (index)
            lineEdit()->setSelection(static_cast<int>(kept.size()),
                                     static_cast<int>(text.size() - kept.size()));
        else
            lineEdit()->setCursorPosition(cursor);
        lineEdit()->setModified(true);
    }
    Take(index, text, Origin::User);
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (isEditable() && !event->text().isEmpty() &&
        !FilterKeyPress(event->text()[0], UnselectedText(*lineEdit()), mOptions.keys))
        return;
    mErasing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
               event->matches(QKeySequence::Cut);
    QComboBox::keyPressEvent(event);
    mErasing = false;
}

void ComboBox::showPopup()
{
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    QComboBox::showPopup();
}

int ComboBox::WidthOf(int chars) const
{
    constexpr int kArrowAndPadding = 34;
    return fontMetrics().horizontalAdvance(u'0') * chars + kArrowAndPadding;
}

QSize ComboBox::sizeHint() const
{
    return {WidthOf(mOptions.chars > 0 ? mOptions.chars : kUsualChars), QComboBox::sizeHint().height()};
}

QSize ComboBox::minimumSizeHint() const
{
    return {WidthOf(mOptions.chars > 0 ? mOptions.chars : kFewestChars), sizeHint().height()};
}

void LoadComboItems(ComboBox* box, ListItems items)
{
    box->SetItems(std::move(items));
}

void LoadComboItems(ComboBox* box, const QStringList& texts)
{
    ListItems items;
    for (const QString& text : texts)
        items.push_back({text});
    box->SetItems(std::move(items));
}

bool SelectComboByItemData(ComboBox* box, std::int64_t data)
{
    const auto index = FirstItem(box->Items(), [data](const ListItem& item) { return item.data == data; });
    box->Select(index);
    return index.has_value();
}

QString AutoCompleteCombo(ComboBox* box, const QString& typed, bool limitToList)
{
    const auto [index, kept] = box->Complete(typed, limitToList);
    if (index || typed.isEmpty())
        box->Select(index);
    return index ? box->Items()[*index].text : kept;
}

} // namespace duzo
