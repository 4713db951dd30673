#include "platform/widgets/FileLists.h"

#include "platform/system/Folders.h"
#include "platform/system/Paths.h"
#include "platform/system/Volumes.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace duzo {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

/// Sets each entry in by its depth.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        const int step = option.fontMetrics.height() * 2 / 3;
        indented.rect.setLeft(option.rect.left() + index.data(kDepthRole).toInt() * step);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

/// The folder and those that lead to it, from the root down.
QStringList RoadTo(const QString& folder)
{
    QStringList road{folder};
    while (!QDir(road.front()).isRoot() && QFileInfo(road.front()).path() != road.front())
        road.prepend(QFileInfo(road.front()).path());
    return road;
}

// Hidden folders are listed, last, because the program's own folder lies inside one.
QStringList FoldersIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                               QDir::Name | QDir::IgnoreCase);
    std::stable_partition(names.begin(), names.end(),
                          [](const QString& name) { return !name.startsWith(u'.'); });
    return names;
}

} // namespace

DriveList::DriveList(QWidget* parent, const QString& name)
    : QComboBox(parent), mDrive(VolumeRootOf(HomeFolder()))
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    ListVolumes();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        mDrive = currentData().toString();
        Change.RaiseGuarded();
    });
}

QString DriveList::EntryOfDrive(const Volume& volume)
{
    // A network drive is known by the share it stands for rather than by the share's own name.
    const QString named = volume.share.isEmpty() ? volume.label : QDir::toNativeSeparators(volume.share);
    const QString root = QDir::toNativeSeparators(volume.root);
    return named.isEmpty() ? root : root + " [" + named + "]";
}

void DriveList::SetDrive(const QString& path)
{
    const QString before = std::exchange(mDrive, VolumeRootOf(path));
    ListVolumes();
    if (mDrive != before)
        Change.Raise();
}

void DriveList::showPopup()
{
    ListVolumes();
    QComboBox::showPopup();
}

void DriveList::ListVolumes()
{
    const QSignalBlocker quiet(this);
    std::vector<Volume> volumes = MountedVolumes();
    // The chosen volume stays listed when it is unplugged; only the user chooses another.
    if (std::ranges::find(volumes, mDrive, &Volume::root) == volumes.end())
        volumes.push_back({mDrive, {}});
    clear();
    for (const Volume& volume : volumes)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), EntryOfDrive(volume), volume.root);
    setCurrentIndex(findData(mDrive));
}

OpeningList::OpeningList(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new IndentingDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
}

void OpeningList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidgetItem* item = itemAt(event->position().toPoint());
    if (!item || event->button() != Qt::LeftButton)
        return;
    setCurrentItem(item);
    OpenCurrent();
}

void OpeningList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem())
        OpenCurrent();
    else
        QListWidget::keyPressEvent(event);
}

// The item view's own handler is passed by, since it would make the first entry current.
void OpeningList::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

FolderList::FolderList(QWidget* parent, const QString& name) : OpeningList(parent, name)
{
    if (!SetPath(HomeFolder()))
        SetPath(QDir::rootPath());
}

bool FolderList::SetPath(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    if (Open(path))
        Change.Raise();
    return true;
}

bool FolderList::Open(const QString& folder)
{
    const QString before = std::exchange(mPath, FolderFromTyped(folder));
    mLastOnDrive.insert(VolumeRootOf(mPath), mPath);
    ListFolders();
    return mPath != before;
}

bool FolderList::ShowDrive(const QString& drive)
{
    // An unplugged volume leaves its empty mounting folder behind, which is on another volume.
    if (VolumeRootOf(drive) != drive || !IsVolumeReady(drive))
        return false;
    return SetPath(mLastOnDrive.value(drive)) || SetPath(drive);
}

void FolderList::OpenCurrent()
{
    const QString folder = currentItem()->data(kPathRole).toString();
    if (!QFileInfo(folder).isDir())
        ListFolders();
    else if (Open(folder))
        Change.RaiseGuarded();
}

// On the folder that is open already, Enter is for the window's default button.
void FolderList::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentItem() && currentItem()->data(kPathRole) == mPath)
        event->ignore();
    else
        OpeningList::keyPressEvent(event);
}

void FolderList::ListFolders()
{
    clear();
    const QStringList road = RoadTo(mPath);
    for (const QString& folder : road)
        AddFolder(folder, count(), true);
    QListWidgetItem* open = item(count() - 1);
    QFont bold;
    bold.setBold(true);
    open->setFont(bold);

    const int depth = count();
    for (const QString& name : FoldersIn(mPath))
        AddFolder(QDir(mPath).filePath(name), depth, false);
    setCurrentItem(open);
}

void FolderList::AddFolder(const QString& path, int depth, bool open)
{
    const QString name = QFileInfo(path).fileName();
    auto* item =
        new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
                            name.isEmpty() ? QDir::toNativeSeparators(path) : name, this);
    item->setData(kPathRole, path);
    item->setData(kDepthRole, depth);
}

FileList::FileList(QWidget* parent, const QString& name) : OpeningList(parent, name)
{
    connect(this, &QListWidget::currentRowChanged, this, [this] { Change.RaiseGuarded(); });
}

void FileList::SetPath(const QString& path)
{
    setCurrentRow(-1);
    mPath = path;
    clear();
    if (mPath.isEmpty())
        return;
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& name : QDir(mPath).entryList({mPattern}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        new QListWidgetItem(icon, name, this);
}

void FileList::SetPattern(const QString& pattern)
{
    mPattern = pattern;
    SetPath(mPath);
}

QString FileList::FileName() const
{
    return currentItem() ? currentItem()->text() : QString();
}

QString FileList::FilePath() const
{
    return currentItem() ? QDir(mPath).filePath(FileName()) : QString();
}

bool FileList::SelectFile(const QString& name)
{
    const auto found = findItems(name, Qt::MatchExactly) + findItems(name, Qt::MatchFixedString);
    if (!found.isEmpty())
        setCurrentItem(found.front());
    return !found.isEmpty();
}

void FileList::OpenCurrent()
{
    DblClick.RaiseGuarded();
}

} // namespace duzo
