#include "ui/gui/MainForm.h"

#include "analysis/AnalysisRun.h"
#include "analysis/gui/DialogProcess.h"
#include "hazard/HazardLibrary.h"
#include "model/ArchiveFiles.h"
#include "model/Folders.h"
#include "model/PanelList.h"
#include "model/RecentFiles.h"
#include "model/StartupModel.h"
#include "model/Version.h"
#include "model/gui/PropertyGrid.h"
#include "model/gui/SavePicture.h"
#include "model/gui/ScreenFit.h"
#include "pga/HazardCurve.h"
#include "project/AnalyseAsStored.h"
#include "project/ProjectCommands.h"
#include "project/ProjectState.h"
#include "report/gui/RelazFrm.h"
#include "report/gui/ReportPictureDrawer.h"
#include "report/gui/ReportPreview.h"
#include "seismic/SeismicDefaults.h"
#include "seismic/gui/Ec8InputWindow.h"
#include "ui/AnalysisInputs.h"
#include "ui/CriteriaValidation.h"
#include "ui/EditModes.h"
#include "ui/ShellCore.h"
#include "ui/ViewInputs.h"
#include "ui/gui/AppSettings.h"
#include "ui/gui/ArchiveDxfCommands.h"
#include "ui/gui/CommandBar.h"
#include "ui/gui/CriteriaDialog.h"
#include "ui/gui/InfoBoxes.h"
#include "ui/gui/QtDialogs.h"
#include "ui/gui/QtTranslation.h"
#include "ui/gui/WallEditor.h"
#include "view/gui/GlScene.h"
#include "view/gui/PainterCanvas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <sstream>

namespace ui
{

namespace
{

QString Q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The window's design size, 18690 x 10680 twips at 15 twips a pixel; it
// never shrinks below 60 % of it.
constexpr int DesignWidth = 1246;
constexpr int DesignHeight = 712;

const char *kStandardToolbar = "StandardToolbar";
const char *kPanelToolbar = "PanelToolbar";

// Default news page; the setting "Settings"/"NewsPage" may name another.
const char *kNewsPage = "https://www.veltora.it/news";

std::vector<int> VersionNumbers(const std::string &text)
{
    std::vector<int> numbers;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '.')) {
        try {
            numbers.push_back(std::stoi(part));
        } catch (const std::exception &) {
            numbers.push_back(0);
        }
    }
    numbers.resize(3, 0);
    return numbers;
}

} // namespace

MainForm::MainForm(const MainFormOptions &options, QWidget *parent)
    : QMainWindow(parent), m_options(options), m_state(std::make_unique<AppState>()),
      m_settings(std::make_unique<AppSettings>(options.SettingsFile)),
      m_qtTexts(std::make_unique<QtTranslation>()), m_shell(options.OpenUrl)
{
    if (options.Dialogs != nullptr) {
        m_dialogs = options.Dialogs;
    } else {
        m_qtDialogs = std::make_unique<QtDialogs>(this);
        // File dialogs open where the user last kept that kind of file, else
        // beside the project, never in the program's folder.
        m_qtDialogs->SetFolders(std::make_shared<DialogFolders>(
            m_settings.get(), [this] { return m_state->Session.CurrentProjectPath; }));
        m_dialogs = m_qtDialogs.get();
    }

    // Every window of the program opens inside the screen.
    model::FitWindowsToScreen();
    setWindowTitle(QStringLiteral("Veltora "));
    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);

    m_frame2 = new QGroupBox(central);
    m_tree = new QTreeWidget(m_frame2);
    m_tree->setHeaderHidden(true);
    // The tree's frame is kept as wide as its entries (FitTreeFrame): it
    // never needs to scroll sideways.
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (new QVBoxLayout(m_frame2))->addWidget(m_tree);

    m_frame1 = new QGroupBox(central);
    m_picture = new view::ViewWidget(
        m_state->View, view::ViewWindow::Main, [this]() { return SceneInputOf(*m_state); },
        m_frame1);
    connect(m_picture, &view::ViewWidget::RefreshRequested, this, &MainForm::RefreshView);
    m_picture->setMinimumSize(200, 150);
    (new QVBoxLayout(m_frame1))->addWidget(m_picture);

    m_frame3 = new QGroupBox(central);
    auto *pane = new QVBoxLayout(m_frame3);
    m_frameBar = new QWidget(m_frame3);
    auto *barLayout = new QHBoxLayout(m_frameBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    // The panel toolbar goes between the two stretches, the close button of
    // the edit modes to the right.
    barLayout->addStretch(1);
    barLayout->addStretch(1);
    auto *close = new QToolButton(m_frameBar);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    m_close = close;
    barLayout->addWidget(m_close);
    m_elementList = new QComboBox(m_frame3);
    m_elementList->hide();
    m_grid1 = new PropertyGrid(m_frame3);
    m_grid2 = new PropertyGrid(m_frame3);
    m_grid3 = new PropertyGrid(m_frame3);
    m_grid3->hide();
    pane->addWidget(m_frameBar);
    pane->addWidget(m_elementList);
    pane->addWidget(m_grid1, 61);
    pane->addWidget(m_grid2, 39);
    pane->addWidget(m_grid3, 100);

    // The three frames take 15 %, 50 % and 35 % of the width whatever they
    // show, so that choosing a wall or an edit mode moves no frame and the
    // view keeps half the window: the grids wrap their texts into their
    // share. What the tree, the view and the grids would like never widens
    // a frame; only the tree's entries set a least width for its own.
    row->addWidget(m_frame2, 15);
    row->addWidget(m_frame1, 50);
    row->addWidget(m_frame3, 35);
    for (QGroupBox *frame : {m_frame2, m_frame1, m_frame3})
        frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setCentralWidget(central);

    m_bars = new CommandBar(this);
    m_bars->SetStateProvider(
        [this](int id) { return QueryCommandState(id, StateInputsOf(*m_state)); });
    connect(m_bars, &CommandBar::Execute, this, &MainForm::ExecuteCommand);
    m_editor = new WallEditor(
        *m_state, *m_dialogs,
        {m_grid1, m_grid2, m_grid3, m_tree, m_elementList, m_close, m_frame3, m_frameBar},
        [this]() { EditorChanged(); }, this);

    resize(DesignWidth, DesignHeight);
    Startup();
    resize(DefaultSize());
    qApp->installEventFilter(this);
    // Every later action is compared with the start-up model.
    NoteAnalysisInputs(*m_state);
}

MainForm::~MainForm() = default;

QSize MainForm::DefaultSize() const
{
    // Wide enough for the Standard toolbar on one row, which it shows
    // wrapped onto more on a narrower window.
    return {std::max({DesignWidth, sizeHint().width(),
                      m_bars->ToolbarWidth(QString::fromLatin1(kStandardToolbar))}),
            DesignHeight};
}

void MainForm::Startup()
{
    AppState &s = *m_state;
    const std::vector<int> version = VersionNumbers(model::BuildVersionText);
    const VersionTexts texts =
        MakeVersionTexts(version[0], version[1], version[2], model::ProjectFormatVersion);
    s.Shell.BuildText = texts.BuildText;
    setAcceptDrops(true);
    s.Shell.VersionText = texts.VersionText;
    s.Session.ModelVersionText = texts.ModelVersionText;

    s.Shell.InfoTimerMs = 10000;
    if (m_options.ShowSplash) {
        InfoForm splash(
            {Q(s.Shell.BuildText), Q(s.Shell.VersionText), Q(s.Session.ModelVersionText)},
            s.Shell.InfoTimerMs);
        splash.exec();
    }

    m_minimumSize = QSize(DesignWidth * 6 / 10, DesignHeight * 6 / 10);
    setMinimumSize(m_minimumSize);

    // Without a usable OpenGL the picture box cannot be shown: the user is
    // told and the program ends here, with no closing question.
    if (!view::ViewWidget::OpenGlUsable()) {
        m_dialogs->Message("Errore di initializazione!",
                           "Sistema non compatibile con le librerie grafiche OpenGL.",
                           model::MsgIcon::Critical, model::MsgButtons::Ok);
        m_startFailed = true;
        return;
    }

    DefaultCriteria(s.Options);

    // A stored language other than "ITA" or "ENG" falls back to Italian, so
    // no caption is ever blank and the Italian entry shows its tick.
    s.Session.UiLanguage = texts::EffectiveUiLanguage(m_settings->StoredLanguage().toStdString());
    LoadUiTexts(s.Texts, s.Session.UiLanguage, s.Session.CodeEdition);
    m_qtTexts->Follow(s.Session.UiLanguage);

    // Folders: temporary files, the user's configuration folder (the
    // recent-files list) and the program folder (Data/ beside the program).
    model::FindFolders(s.Session);
    QString config = m_options.ConfigFolder;
    if (config.isEmpty())
        config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    s.Session.UserProfileFolder = config.toStdString();
    s.Shell.RecentListPath = model::RecentListPath(s.Session.UserProfileFolder);
    if (!m_options.ProgramFolder.isEmpty())
        s.Session.ProgramFolder = m_options.ProgramFolder.toStdString();
    s.Shell.NewsAddress = m_settings
                              ->Value(QStringLiteral("Settings"), QStringLiteral("NewsPage"),
                                      QString::fromLatin1(kNewsPage))
                              .toStdString();

    InstallHazardLibrary();
    InitWorkingState();

    model::LoadArchives(s.Archives, s.Session, *m_dialogs);
    model::NewModel(s.Wall, s.Archives, s.Session, *m_dialogs);
    seismic::ResetSeismicData(s.Seismic, s.Wall, s.Session.ProgramFolder);

    ApplyFrameCaptions();
    BuildMainMenus();
    BuildPanelToolbar();

    if (!m_options.CommandLine.isEmpty()) {
        const std::string path = StripQuotes(m_options.CommandLine.toStdString());
        const std::string pathBefore = s.Session.CurrentProjectPath;
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::OpenProjectPath(ps, path);
        ApplyOpenResult(static_cast<int>(r.Outcome), r.Title, pathBefore);
        // The caption names the file even when it could not be read.
        setWindowTitle(Q(MainWindowCaption(path)));
    }

    PanelRefresh();
    FitTreeFrame();
}

void MainForm::InitWorkingState()
{
    AppState &s = *m_state;
    s.Session.DecimalSeparator = model::ReadLocaleSeparators();
    s.Shell.ShowSlabs = -1;
    s.Session.CodeEdition = "NTC18";
    s.Analysis.NoMechanismFound = 0;
    s.Analysis.PreprocessOk = 0;
    s.Shell.EditItemKind = 0;
    s.Wall.RoofKind = 0;
    s.Session.ViewMode = 0;
    s.Shell.ShowAxes = 0;
    s.Shell.ShowZeroFloor = 1;
    s.Analysis.ClearMechResults();
    s.Analysis.TieForceMultiplier = 0;
    s.Analysis.AnalysisDone = 0;
    s.Session.EditMode = -1;
    s.Analysis.CurrentMech = -1;
    s.Wall.PanelWorkingCopy.clear();
    s.Session.RecentFiles.assign(model::RecentFileSlots, std::string());
    model::ReadRecentFiles(s.Shell.RecentListPath, s.Session.RecentFiles);
}

void MainForm::InstallHazardLibrary()
{
    // The national hazard grid beside the program. Without it the program
    // still runs (the seismic input cannot then locate a site): the user is
    // told once, here.
    AppState &s = *m_state;
    const std::string folder =
        (std::filesystem::path(s.Session.ProgramFolder) / "Data" / "hazard").string();
    const hazard::HazardStatus status = hazard::InstallHazardData(folder);
    if (status != hazard::HazardStatus::Ok)
        m_dialogs->Message("Veltora", hazard::StatusMessage(status, s.Session.UiLanguage == "ENG"),
                           model::MsgIcon::Warning, model::MsgButtons::Ok);
}

project::ProjectState MainForm::MakeProjectState()
{
    AppState &s = *m_state;
    project::ProjectState ps{
        s.Wall,     s.Archives, s.Session,  s.Options, s.Seismic,
        s.Analysis, s.Texts,    *m_dialogs, {},        m_settings->StoredNorm().toStdString()};
    // A read rebuilds the site hazard curve of the confirmed input here.
    ps.HazardCurve = &s.HazardCurve;
    // A project that records a completed analysis is analysed again at the
    // end of its read: the texts, selector and view follow the new project
    // first, so the run and its progress window speak its code edition.
    ps.Hooks.RerunAnalysis = [this]() {
        AfterProjectRead();
        RunAnalysisCommand();
    };
    // An old-format project's seismic input is completed in the NTC 2008
    // input window, which opens at the end of its read.
    ps.Hooks.ShowNtc2008Window = [this]() { ShowNtcWindow(seismic::NtcWindowKind::Ntc2008); };
    return ps;
}

analysis::ProgressSink &MainForm::Progress()
{
    if (!m_progress) {
        if (m_options.ShowProgress)
            m_progress = std::make_unique<analysis::ProgressWindow>(m_state->Texts, this);
        else
            m_progress = std::make_unique<analysis::NullProgress>();
    }
    return *m_progress;
}

void MainForm::ApplyFrameCaptions()
{
    const texts::UiTexts &t = m_state->Texts;
    m_frame2->setTitle(Q(t.ModelTreeTexts[0]));
    m_frame3->setTitle(Q(t.WallEditFrameCaption));
}

void MainForm::BuildMainMenus()
{
    const texts::UiTexts &t = m_state->Texts;
    m_bars->BuildMenuBar(MainMenuBar(t, m_state->Session.RecentFiles));
    m_bars->BuildToolbar(QString::fromLatin1(kStandardToolbar), QStringLiteral("Standard"),
                         StandardToolbar(t), 32);
    // Every rebuild leaves the selector on its first entry.
    m_state->Shell.LevelEntry = 1;
    FillPanelSelector();
    m_bars->RefreshStates();
}

void MainForm::BuildPanelToolbar()
{
    QToolBar *bar = m_frameBar->findChild<QToolBar *>(QString::fromLatin1(kPanelToolbar));
    if (bar == nullptr) {
        bar = new QToolBar(QStringLiteral("Standard"), m_frameBar);
        bar->setObjectName(QString::fromLatin1(kPanelToolbar));
        bar->setMovable(false);
        static_cast<QHBoxLayout *>(m_frameBar->layout())->insertWidget(1, bar);
    }
    m_bars->FillToolbar(bar, PanelToolbar(m_state->Texts), 32);
}

void MainForm::FillPanelSelector()
{
    QComboBox *combo = m_bars->PanelSelector();
    if (combo == nullptr)
        return;
    const AppState &s = *m_state;
    const texts::UiTexts &t = s.Texts;
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(Q(t.MessageTexts[6]));
    for (int k = 1; k <= s.Wall.PanelCount; ++k)
        combo->addItem(Q(t.MessageTexts[8]) + QString::number(k));
    if (s.Wall.RoofKind == 2)
        combo->addItem(Q(t.MessageTexts[9]));
    m_state->Shell.LevelEntry = ClampLevelEntry(s.Shell.LevelEntry, LevelCountOf(s.Wall));
    combo->setCurrentIndex(m_state->Shell.LevelEntry - 1);
}

int MainForm::LevelEntry() const
{
    return m_state->Shell.LevelEntry;
}

void MainForm::SetLevelEntry(int entry)
{
    m_state->Shell.LevelEntry = ClampLevelEntry(entry, LevelCountOf(m_state->Wall));
    if (QComboBox *combo = m_bars->PanelSelector()) {
        if (combo->count() != LevelCountOf(m_state->Wall) + 1) {
            FillPanelSelector();
        } else {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(m_state->Shell.LevelEntry - 1);
        }
    }
}

void MainForm::SwitchLanguage(int code)
{
    if (code == 0)
        m_settings->StoreLanguage(QStringLiteral("ITA"));
    else if (code == 1)
        m_settings->StoreLanguage(QStringLiteral("ENG"));
    AppState &s = *m_state;
    s.Session.UiLanguage = texts::EffectiveUiLanguage(m_settings->StoredLanguage().toStdString());
    LoadUiTexts(s.Texts, s.Session.UiLanguage, s.Session.CodeEdition);
    m_qtTexts->Follow(s.Session.UiLanguage);
    ApplyFrameCaptions();
    const int entry = LevelEntry();
    BuildMainMenus();
    // An edit mode keeps the selector on the panel it edits.
    if (s.Session.EditMode != -1)
        SetLevelEntry(entry);
    // The edit panes' toolbar and the grids follow the language as well.
    BuildPanelToolbar();
    PanelRefresh();
}

void MainForm::CommitTypedValues()
{
    for (PropertyGrid *grid : {m_grid1, m_grid2, m_grid3})
        grid->CommitTypedValue();
}

void MainForm::ExecuteCommand(int id)
{
    CommitTypedValues();
    try {
        Dispatch(id);
    } catch (const std::exception &e) {
        m_dialogs->Message("Veltora", e.what(), model::MsgIcon::Critical, model::MsgButtons::Ok);
    } catch (...) {
        m_dialogs->Message("Veltora", "Errore imprevisto", model::MsgIcon::Critical,
                           model::MsgButtons::Ok);
    }
    // A command that changed what the analysis read (a window confirmed,
    // panels added, a drawing imported ...) ends the analysis.
    EndAnalysisIfInputsChanged(*m_state);
    m_bars->RefreshStates();
}

void MainForm::ApplyCommandResult(int outcome, const std::string &title)
{
    if (static_cast<project::CommandOutcome>(outcome) == project::CommandOutcome::Done)
        setWindowTitle(Q(title));
}

void MainForm::AfterProjectRead()
{
    // A project brings its own code edition: the edition-dependent texts
    // follow it. The selector is rebuilt for the new model and left on
    // "No walls", as after every read.
    AppState &s = *m_state;
    LoadUiTexts(s.Texts, s.Session.UiLanguage, s.Session.CodeEdition);
    ApplyFrameCaptions();
    ResetEditor(s);
    s.Shell.LevelEntry = 1;
    FillPanelSelector();
    m_bars->RefreshStates();
    ViewReset();
}

void MainForm::ApplyOpenResult(int outcome, const std::string &title, const std::string &pathBefore)
{
    // A cancelled or failed open left the model and the path as they were,
    // and the title with them, unless the question before the read saved the
    // model under a new name: the title then names that file.
    if (static_cast<project::CommandOutcome>(outcome) != project::CommandOutcome::Done) {
        if (m_state->Session.CurrentProjectPath != pathBefore)
            setWindowTitle(Q(title));
        return;
    }
    AfterProjectRead();
    setWindowTitle(Q(title));
}

void MainForm::Dispatch(int id)
{
    AppState &s = *m_state;
    if (id >= CmdRecentFirst && id <= CmdRecentLast) {
        OpenRecent(id - CmdRecentFirst);
        return;
    }
    // A command shown disabled does nothing, also when reached by its key.
    if (!QueryCommandState(id, StateInputsOf(s)).Enabled)
        return;
    switch (id) {
    case CmdToggleSlabs:
        s.Shell.ShowSlabs = s.Shell.ShowSlabs == -1 ? 0 : -1;
        PanelRefresh();
        break;
    case CmdNews:
        m_shell.OpenWebPage(s.Shell.NewsAddress);
        break;
    case CmdNew:
    case CmdNewTool: {
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::NewProject(ps);
        if (r.Outcome == project::CommandOutcome::Done) {
            // The empty model has no confirmed site: the previous project's
            // hazard curve must not serve its PGA searches.
            s.HazardCurve = pga::HazardCurveState{};
            setWindowTitle(QStringLiteral("Veltora "));
            ResetEditor(s);
            FillPanelSelector();
            ViewReset();
        }
        break;
    }
    case CmdOpen:
    case CmdOpenTool: {
        const std::string pathBefore = s.Session.CurrentProjectPath;
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::OpenProject(ps);
        ApplyOpenResult(static_cast<int>(r.Outcome), r.Title, pathBefore);
        break;
    }
    case CmdSave:
    case CmdSaveTool: {
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::SaveProject(ps);
        ApplyCommandResult(static_cast<int>(r.Outcome), r.Title);
        break;
    }
    case CmdSaveAs:
    case CmdSaveAsTool: {
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::SaveProjectAs(ps);
        ApplyCommandResult(static_cast<int>(r.Outcome), r.Title);
        break;
    }
    case CmdExit:
        close();
        break;
    case CmdItalian:
        SwitchLanguage(0);
        break;
    case CmdEnglish:
        SwitchLanguage(1);
        break;
    case CmdViewAxes:
        s.Shell.ShowAxes = s.Shell.ShowAxes == 1 ? 0 : 1;
        ViewReset();
        break;
    case CmdViewZeroFloor:
        s.Shell.ShowZeroFloor = s.Shell.ShowZeroFloor == 1 ? 0 : 1;
        ViewReset();
        break;
    case CmdNtc2008:
        SwitchCodeEdition("NTC08");
        break;
    case CmdNtc2018:
        SwitchCodeEdition("NTC18");
        break;
    case CmdManual:
        m_shell.OpenManual(s.Session.ProgramFolder, s.Texts.MessageTexts[21], *m_dialogs);
        break;
    case CmdAbout:
        ShowAbout();
        break;
    case CmdView3d:
        LeaveEditForView(s, 0);
        ViewReset();
        break;
    case CmdFrontView:
    case CmdSideSection:
        LeaveEditForView(s, id == CmdFrontView ? 1 : 2);
        PanelRefresh();
        break;
    case CmdEditOpenings:
    case CmdEditTies:
    case CmdEditSideWalls:
    case CmdAddElement:
    case CmdRemoveElement:
        m_editor->Execute(id);
        break;
    case CmdRunAnalysis:
        RunAnalysisCommand();
        break;
    case CmdRunOptimised:
        RunOptimisedAnalysis();
        break;
    case CmdPgaHistograms:
        ShowPgaWindows();
        break;
    case CmdMechanismReport:
        ShowResultWindow();
        break;
    case CmdTieReport:
        ShowTieResults();
        break;
    case CmdCancelMechanisms:
        CancelMechanisms();
        break;
    case CmdReport:
        ShowReport();
        break;
    case CmdDocxReport:
        ShowDocxReport();
        break;
    case CmdPanelSelector:
        if (QComboBox *combo = m_bars->PanelSelector()) {
            if (combo->currentIndex() >= 0) {
                SetLevelEntry(combo->currentIndex() + 1);
                PanelRefresh();
            }
        }
        break;
    case CmdUpperWall:
        SetLevelEntry(LevelEntry() + 1);
        PanelRefresh();
        break;
    case CmdLowerWall:
        SetLevelEntry(LevelEntry() - 1);
        PanelRefresh();
        break;
    case CmdCriteria:
        ShowCriteria();
        break;
    case CmdSeismicNtc:
        ShowNtcWindow(seismic::NtcWindowKind::Ntc2018);
        break;
    case CmdSeismicEc8: {
        seismic::Ec8InputWindow window({s.Seismic, s.Wall, s.Session, s.Texts, *m_dialogs}, this);
        window.exec();
        m_bars->RefreshStates();
        break;
    }
    case CmdAddWall:
    case CmdDeleteWall: {
        const model::LevelSelector selector = model::EditStoreyPanels(
            s.Wall, s.Archives, s.Session,
            id == CmdAddWall ? model::PanelEdit::AddOnTop : model::PanelEdit::RemoveSelected,
            static_cast<std::int16_t>(LevelEntry()), *m_dialogs);
        m_state->Shell.LevelEntry = selector.Current;
        FillPanelSelector();
        PanelRefresh();
        break;
    }
    case CmdMasonryArchive:
    case CmdTieArchive:
    case CmdSlabArchive:
    case CmdOpeningArchive:
        ShowArchiveEditor(
            s, *m_dialogs,
            static_cast<model::ArchiveKind>(model::ArchiveMasonry + id - CmdMasonryArchive), this);
        PanelRefresh();
        break;
    case CmdPanelArchives:
        // The panel toolbar's archive button writes the working copy back
        // (typed openings become opening types), then edits the archive of
        // the items being edited: opening types or tie-rod types. The mode
        // goes on with the same working copy.
        if (const int kind = m_editor->PanelArchives(); kind != 0) {
            ShowArchiveEditor(s, *m_dialogs, static_cast<model::ArchiveKind>(kind), this);
            PanelRefresh();
        }
        break;
    case CmdImportDxf: {
        project::ProjectState ps = MakeProjectState();
        if (ImportDxfDrawing(s, ps, this)) {
            setWindowTitle(Q(project::ProjectWindowTitle(s.Session.CurrentProjectPath)));
            ResetEditor(s);
            FillPanelSelector();
            ViewReset();
        }
        break;
    }
    case CmdSaveImage:
        SaveImage();
        break;
    case CmdReflectWall:
        model::MirrorAllPanels(s.Wall);
        RefreshView();
        break;
    default:
        // Popups, "Relazione di più pareti", and the commands whose windows
        // (archives, results, PGA, picture saving, DXF, edit
        // modes) are not part of the program yet: nothing happens.
        break;
    }
}

void MainForm::OpenRecent(int index)
{
    AppState &s = *m_state;
    if (index < 0 || index >= static_cast<int>(s.Session.RecentFiles.size()))
        return;
    const std::string path = s.Session.RecentFiles[static_cast<std::size_t>(index)];
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
        const std::string pathBefore = s.Session.CurrentProjectPath;
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::OpenProjectReplacing(ps, path);
        ApplyOpenResult(static_cast<int>(r.Outcome), r.Title, pathBefore);
        return;
    }
    m_dialogs->Message("", "Il modello non e' stato trovato", model::MsgIcon::None,
                       model::MsgButtons::Ok);
    s.Session.CurrentProjectPath.clear();
    model::RemoveRecentFile(s.Shell.RecentListPath, index, s.Session.RecentFiles);
    BuildMainMenus();
}

void MainForm::RunAnalysisCommand()
{
    // The analysis runs on the project as its file holds it, so the results,
    // the report and the exports are those the same project gives once saved
    // and reopened.
    project::ProjectState ps = MakeProjectState();
    const analysis::AnalysisOutcome outcome = project::AnalyseAsStored(ps, Progress());
    // A value may now show with another last decimal.
    m_editor->Sync();
    RefreshView();
    // The results stand for the inputs as the run leaves them.
    if (outcome == analysis::AnalysisOutcome::Ran)
        NoteAnalysisInputs(*m_state);
}

void MainForm::CancelMechanisms()
{
    AppState &s = *m_state;
    if (s.Analysis.MechCount >= 1) {
        const model::MsgAnswer answer =
            m_dialogs->Message("Veltora", s.Texts.MessageTexts[12], model::MsgIcon::Question,
                               model::MsgButtons::YesNoCancel);
        if (answer != model::MsgAnswer::Yes)
            return;
        s.Analysis.ClearMechResults();
    }
    s.Analysis.AnalysisDone = 0;
    s.Analysis.NoMechanismFound = 0;
}

void MainForm::SwitchCodeEdition(const char *edition)
{
    AppState &s = *m_state;
    s.Session.CodeEdition = edition;
    LoadUiTexts(s.Texts, s.Session.UiLanguage, s.Session.CodeEdition);
    model::ReloadMasonryArchive(s.Archives, s.Session, *m_dialogs);
    // Results computed under the other edition no longer hold.
    s.Analysis.ClearMechResults();
    s.Analysis.AnalysisDone = 0;
}

void MainForm::ShowCriteria()
{
    AppState &s = *m_state;
    CriteriaDialog dialog(s.Options, s.Texts, s.Wall.PanelCount, s.Wall.RoofKind,
                          s.Session.DecimalSeparator, *m_dialogs, this);
    dialog.exec();
}

void MainForm::ShowNtcWindow(seismic::NtcWindowKind kind)
{
    AppState &s = *m_state;
    const bool old = kind == seismic::NtcWindowKind::Ntc2008;
    seismic::NtcInputWindow window({s.Seismic, s.Wall, s.Session, s.Texts, *m_dialogs,
                                    old ? m_ntc08Memory : m_ntc18Memory,
                                    seismic::ProgramSiteCalls(this, s.Session.UiLanguage == "ENG")},
                                   kind, this);
    // The confirmed site's hazard curve serves the PGA searches. The 2008
    // window of an old project commits its input as it stands: building the
    // curve would leave its working site record at the last use class and
    // nominal life the curve tries (CU 2.0, VN 100).
    if (window.exec() == QDialog::Accepted && !old)
        pga::HazardCurve(s.Seismic.NtcInputWork, s.HazardCurve);
    m_bars->RefreshStates();
}

void MainForm::ShowDocxReport()
{
    AppState &s = *m_state;
    report::RelazFrm window(s.Wall, s.Session, *m_dialogs, s.Docx, DocxPictures(), this);
    window.exec();
}

namespace
{

// A 2-D drawing of the main window (1 front elevation, 2 side section) at
// the export's picture size.
QImage Drawing2D(const AppState &s, int viewMode)
{
    int mode = 0;
    const view::Drawing2DInput input = Drawing2DInputOf(s, viewMode, mode);
    return view::RenderView2D(mode, input, QSize(6000 / 15, 8000 / 15));
}

} // namespace

std::function<void(const std::string &)> MainForm::DocxPictures()
{
    // The 3-D view turned to the front, then the front elevation and the
    // side section, at the sizes of the export's picture box (twips / 15),
    // drawn without touching the main window's own view.
    return [this](const std::string &folder) {
        AppState &s = *m_state;
        view::ViewState front = s.View;
        front.ViewAzimuth = 0;
        const QImage images[3] = {view::RenderScene3D(front, SceneInputOf(s),
                                                      QSize(6700 / 15, 8650 / 15),
                                                      view::ViewWindow::Main),
                                  Drawing2D(s, 1), Drawing2D(s, 2)};
        for (int k = 0; k < 3; ++k) {
            const std::string path = folder + "/" + report::DocxPictureNames[k];
            std::string error;
            // The lead in the user's language, above the reason, which is in
            // it too.
            if (!model::SavePictureBmp(images[k], path, s.Session.UiLanguage, error))
                m_dialogs->Message("Veltora", s.Texts.MessageTexts[3] + "\n" + path + "\n" + error,
                                   model::MsgIcon::Critical);
        }
    };
}

void MainForm::ShowAbout()
{
    AppState &s = *m_state;
    InfoAsVeltora about(
        {Q(s.Shell.BuildText), Q(s.Shell.VersionText), Q(s.Session.ModelVersionText)},
        s.Shell.InfoTimerMs, this);
    about.exec();
}

void MainForm::PanelRefresh()
{
    SetLevelEntry(LevelEntry());
    m_editor->Sync();
    RefreshView();
    FitTreeFrame();
}

void MainForm::ShowReport()
{
    AppState &s = *m_state;
    const analysis::AnalysisState &a = s.Analysis;
    if (a.AnalysisDone != 0 && (a.MechCount > 0 || a.NoMechanismFound != 0)) {
        report::ReportContext ctx{s.Wall,     s.Session, s.Options, s.Seismic,
                                  s.Analysis, s.Texts,   *m_dialogs};
        report::ReportPictureDrawer drawer(ctx);
        report::ReportPreview preview(ctx, drawer, report::DefaultResultChapters(), this);
        preview.exec();
        s.Shell.ReportFilePath = preview.savedPath();
        ResetMainView();
    }
    // A saved report is shown with the user's program for its type; when no
    // program takes it, the user is told where the file is.
    if (!s.Shell.ReportFilePath.empty() && !m_shell.OpenDocument(s.Shell.ReportFilePath))
        m_dialogs->Message("Veltora",
                           SavedReportNotOpenedText(s.Session.UiLanguage, s.Shell.ReportFilePath),
                           model::MsgIcon::Information, model::MsgButtons::Ok);
    s.Shell.ReportFilePath.clear();
}

void MainForm::EditorChanged()
{
    SetLevelEntry(LevelEntry());
    RefreshView();
    // A value committed in a grid, a panel written back: the analysis ends.
    EndAnalysisIfInputsChanged(*m_state);
    m_bars->RefreshStates();
    FitTreeFrame();
}

void MainForm::ViewReset()
{
    m_state->View.ViewAzimuth = 0;
    m_editor->Sync();
    RefreshView();
}

void MainForm::ResetMainView()
{
    // Back to the model view, whatever the window showed before the report:
    // the 3-D view turned to the front, no edit mode (its working copy is
    // left, as the view commands leave it), the grids and the tree of the
    // selected level.
    AppState &s = *m_state;
    LeaveEditForView(s, 0);
    m_state->View.ViewAzimuth = 0;
    PanelRefresh();
    m_bars->RefreshStates();
}

void MainForm::SaveImage()
{
    // The 3-D view read back from its framebuffer; every 2-D view (the
    // single panel being edited too) as it is drawn. A file that cannot be
    // written is told with its name; nothing else changes.
    const AppState &s = *m_state;
    const QImage picture = s.Session.ViewMode == 0 ? m_picture->SceneImage() : m_picture->Drawing();
    model::SavePictureWithDialog(*m_dialogs, picture, "Warning!", s.Texts.MessageTexts[3],
                                 s.Session.UiLanguage);
}

void MainForm::RefreshView()
{
    AppState &s = *m_state;
    if (s.Session.ViewMode == 0) {
        m_picture->ShowScene();
        return;
    }
    int mode = 0;
    const view::Drawing2DInput input = Drawing2DInputOf(s, s.Session.ViewMode, mode);
    m_picture->ShowDrawing(view::RenderView2D(mode, input, m_picture->size()));
}

bool MainForm::ConfirmExit()
{
    CommitTypedValues();
    AppState &s = *m_state;
    const model::MsgAnswer answer =
        m_dialogs->Message(s.Texts.MessageTexts[11], s.Texts.MessageTexts[10],
                           model::MsgIcon::Question, model::MsgButtons::YesNoCancel);
    if (answer == model::MsgAnswer::Cancel)
        return false;
    if (answer == model::MsgAnswer::Yes) {
        project::ProjectState ps = MakeProjectState();
        const project::CommandResult r = project::SaveProject(ps);
        // A Save As that was cancelled, or a save that failed, must not
        // close the program with the work unsaved.
        if (r.Outcome != project::CommandOutcome::Done)
            return false;
        setWindowTitle(Q(r.Title));
    }
    return true;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!ConfirmExit()) {
        event->ignore();
        return;
    }
    m_closing = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    event->accept();
}

void MainForm::FitMainForm()
{
    if (!isMinimized()) {
        if (height() < m_minimumSize.height() || width() < m_minimumSize.width())
            resize(qMax(width(), m_minimumSize.width()), qMax(height(), m_minimumSize.height()));
    }
    // Re-apply the selected level, clamped: a resize never moves it.
    if (m_editor != nullptr)
        PanelRefresh();
    else
        RefreshView();
}

void MainForm::FitTreeFrame()
{
    // The tree's frame is never narrower than its title and its entries.
    const QMargins m = m_frame2->contentsMargins();
    const QMargins l = m_frame2->layout()->contentsMargins();
    const int entries = static_cast<const QAbstractItemView *>(m_tree)->sizeHintForColumn(0) +
                        2 * m_tree->frameWidth() +
                        m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    const int title = m_frame2->fontMetrics().horizontalAdvance(m_frame2->title()) + 16;
    const int tree = std::max(entries + m.left() + m.right() + l.left() + l.right(), title);
    if (m_frame2->minimumWidth() != tree)
        m_frame2->setMinimumWidth(tree);
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FitMainForm();
    FitTreeFrame();
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees the keys before its controls: Up and Down step through
    // the levels wherever the focus is in this window, so that the grids and
    // the tree never move a row of their own (the tree and the selector would
    // then show different panels). Left and right do nothing here. A popup
    // list is a window of its own and keeps its keys.
    if (event->type() == QEvent::KeyPress) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (widget != nullptr && widget->window() == this &&
            (key == Qt::Key_Up || key == Qt::Key_Down)) {
            // The command first commits (and checks) a value being typed in
            // a grid, before the grids are rebuilt for the other level.
            ExecuteCommand(key == Qt::Key_Up ? CmdUpperWall : CmdLowerWall);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    // Only the first file of a drop is shown; nothing is opened.
    const QUrl &first = urls.first();
    GotADrop(first.isLocalFile() ? QDir::toNativeSeparators(first.toLocalFile())
                                 : first.toString());
}

void MainForm::GotADrop(const QString &path)
{
    m_dialogs->Message("", path.toStdString(), model::MsgIcon::None, model::MsgButtons::Ok);
}

} // namespace ui
