#pragma once

#include <QVariantMap>
#include <QWidget>

namespace duzo::controls {

class ColumnComboBox;

/// The combo-box control: an editable box with a list of several columns.
///
/// A colour is 0x00BBGGRR, or 0x80000000 plus the number of a system colour. Key codes are those
/// of Qt::Key, mouse buttons those of Qt::MouseButton, and the pointer's place is in twips.
class Droplist : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex STORED false)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int ListCount READ ListCount STORED false)
    Q_PROPERTY(int ColumnCount READ ColumnCount WRITE SetColumnCount)
    Q_PROPERTY(QString ColumnWidths READ ColumnWidths WRITE SetColumnWidths)
    Q_PROPERTY(int ListRows READ ListRows WRITE SetListRows)
    Q_PROPERTY(QVariant ListWidth READ ListWidth WRITE SetListWidth)
    Q_PROPERTY(bool MatchRequired READ MatchRequired WRITE SetMatchRequired)
    Q_PROPERTY(int MatchEntry READ MatchEntry WRITE SetMatchEntry)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit Droplist(QWidget* parent);
    ~Droplist() override;

    uint BackColor() const { return mBackColor; }
    void SetBackColor(uint colour);
    uint ForeColor() const { return mForeColor; }
    void SetForeColor(uint colour);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QFont Font() const;
    void SetFont(const QFont& font);
    /// 0 is transparent, 1 opaque.
    int BackStyle() const { return mOpaque; }
    void SetBackStyle(int style);
    /// -1 when no row is selected.
    int ListIndex() const;
    void SetListIndex(int row);
    /// 0 is no border, 1 a single line.
    int BorderStyle() const;
    void SetBorderStyle(int style);
    int ListCount() const;
    int ColumnCount() const;
    void SetColumnCount(int columns);
    /// Such as "0; 60 pt; 2 cm". A width of 0 hides its column.
    QString ColumnWidths() const { return mColumnWidths; }
    void SetColumnWidths(const QString& widths);
    int ListRows() const;
    void SetListRows(int rows);
    /// A length, or a number of points. With 0 the list is as wide as the box.
    QVariant ListWidth() const { return mListWidth; }
    void SetListWidth(const QVariant& width);
    bool MatchRequired() const;
    void SetMatchRequired(bool required);
    /// 0 matches by first letter, 1 completes the text, 2 does neither.
    int MatchEntry() const;
    void SetMatchEntry(int matching);
    QString Text() const;
    void SetText(const QString& text);

    Q_INVOKABLE QVariant List(int row, int column) const;
    Q_INVOKABLE void SetList(int row, int column, const QVariant& value);
    /// Without an index the row goes at the end.
    Q_INVOKABLE void AddItem(const QVariant& item = {}, const QVariant& index = {});
    Q_INVOKABLE void RemoveItem(int row);
    Q_INVOKABLE void Clear();
    /// The box repaints itself, so there is nothing to do.
    Q_INVOKABLE void Refresh() {}

    /// Loads the stored properties; one that the bag lacks takes its default.
    Q_INVOKABLE void ReadProperties(const QVariantMap& bag);
    /// The stored properties that differ from their defaults.
    Q_INVOKABLE QVariantMap WriteProperties() const;

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick(bool& cancel);
    /// A handler may put another key in, or 0 to swallow it; so too in KeyPress and KeyUp.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Change();

    /// Tells the container that a stored property was set, so that it knows to save.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<std::pair<const char*, QVariant>> StoredDefaults() const;
    void ApplyColours(uint back, uint fore, bool opaque);
    void Notify(const char* property);
    bool RaiseKeyEvents(const QKeyEvent& event);
    bool RaiseMouseEvent(const QMouseEvent& event);

    ColumnComboBox* ComboBox1;
    uint mBackColor;
    uint mForeColor;
    bool mOpaque = true;
    QString mColumnWidths;
    QVariant mListWidth;
    bool mLoading = false;
};

} // namespace duzo::controls
