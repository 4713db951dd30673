#pragma once

#include "platform/values/Key.h"
#include "platform/values/ListItem.h"
#include "platform/widgets/Input.h"

#include <QComboBox>

class QStringListModel;

namespace duzo {

enum class Typing {
    None,        ///< a plain drop-down list
    Free,        ///< any text
    Complete,    ///< any text; what begins an item is completed to it
    LimitToList, ///< completed, and a letter that leads to no item is dropped
};

struct ComboOptions {
    Typing typing = Typing::None;
    int chars = 0; ///< a fixed width, in characters; without one the list takes the room there is
    Keys keys = Keys::Any;
};

/// A drop-down list. An editable one can hold a text with no item selected.
/// Change is raised for any new text or item, and then Click when the selection is another.
class ComboBox : public QComboBox, public Input {
public:
    ComboBox(QWidget* parent, const QString& name, ComboOptions options = {});

    /// Replaces the items. Nothing is selected afterwards and the text is empty; Click is not raised.
    void SetItems(ListItems items);
    void AddItem(const ListItem& item);
    const ListItems& Items() const { return mItems; }

    std::optional<int> ListIndex() const { return mIndex; }
    /// Selects an item; with nothing, or an index that the list lacks, none, and the text is emptied.
    void Select(std::optional<int> index);
    /// Selects the first item with this text, in any case. False, with nothing changed, when there is none.
    bool SelectText(const QString& text);

    /// The key behind the selected item; an empty key when none is selected.
    template <class ID>
    ID CurrentKey() const
    {
        return ID(mIndex ? mItems[*mIndex].data : 0);
    }

    QString Text() const { return mText; }
    /// Shows a text with no item selected, in a plain list too. The text shown already changes nothing.
    void SetText(const QString& text);

    Event<void()> Click{this, "Click"};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend QString AutoCompleteCombo(ComboBox* box, const QString& typed, bool limitToList);

    struct Completion {
        std::optional<int> index;
        QString kept; ///< as much of the typed text as counts
    };

    Completion Complete(QString typed, bool limitToList) const;
    void Show(std::optional<int> index, const QString& text);
    void Take(std::optional<int> index, const QString& text, Origin origin);
    void TextEdited(const QString& typed);
    int WidthOf(int chars) const;

    ComboOptions mOptions;
    QStringListModel* mModel;
    ListItems mItems;
    std::optional<int> mIndex;
    QString mText;
    bool mErasing = false;
};

void LoadComboItems(ComboBox* box, ListItems items);
void LoadComboItems(ComboBox* box, const QStringList& texts);

/// Selects the first item with this key, or else none. False when there is none.
bool SelectComboByItemData(ComboBox* box, std::int64_t data);
template <class Tag>
bool SelectComboByItemData(ComboBox* box, Key<Tag> key)
{
    return SelectComboByItemData(box, key.Number());
}

/// Selects the first item that begins with the text, in any case, and gives that item's text; an empty
/// text selects none. When no item does, the text is given back and the box is left alone; limited to
/// the list, ever shorter beginnings are tried first, and an empty text is given back at the end.
QString AutoCompleteCombo(ComboBox* box, const QString& typed, bool limitToList);

} // namespace duzo
