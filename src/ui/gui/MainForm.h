#pragma once
// The main window: start-up and shutdown, the menu bar and the toolbars, the
// command dispatcher, the model tree, the picture box that holds the 3-D view
// and the editing pane with its property grids.

#include "analysis/MechResult.h"
#include "model/UserDialogs.h"
#include "seismic/gui/NtcInputWindow.h"
#include "ui/AppState.h"
#include "ui/gui/ShellServices.h"
#include "view/gui/ViewWidget.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QOpenGLWidget;
class QTreeWidget;
class QWidget;

namespace project
{
struct ProjectState;
}

namespace ui
{

class AppSettings;
class CommandBar;
class PropertyGrid;
class QtDialogs;
class QtTranslation;
class WallEditor;

struct MainFormOptions {
    bool ShowSplash = true; // false: start without the splash box (tests)
    QString SettingsFile;   // empty: the user's settings; else an ini file
    QString ConfigFolder;   // empty: the user's configuration folder (holds "qvx.late")
    QString ProgramFolder;  // empty: the folder of the program (holds Data/)
    QString CommandLine;    // a project to open, taken whole as one path
    model::UserDialogs *Dialogs = nullptr; // null: Qt message boxes and file dialogs
    UrlOpener OpenUrl;                     // null: the desktop's default programs
    bool ShowProgress = true;              // false: analysis runs without the progress window
};

class MainForm : public QMainWindow
{
    Q_OBJECT
  public:
    explicit MainForm(const MainFormOptions &options = MainFormOptions(),
                      QWidget *parent = nullptr);
    ~MainForm() override;

    AppState &state() { return *m_state; }
    // The size the window opens at: its design size, wider where its menu
    // bar and toolbars need it at the desktop's font. Shown, it never
    // stands larger than the screen leaves room for.
    QSize DefaultSize() const;
    // The start-up stopped (no usable OpenGL, already told to the user):
    // the window must not be shown and the program ends.
    bool StartFailed() const { return m_startFailed; }
    // Draws the DOCX export's three wall pictures into its work folder.
    std::function<void(const std::string &)> DocxPictures();
    CommandBar *commandBar() const { return m_bars; }
    view::ViewWidget *picture() const { return m_picture; }
    QTreeWidget *modelTree() const { return m_tree; }
    PropertyGrid *panelGrid() const { return m_grid1; }
    PropertyGrid *roofGrid() const { return m_grid2; }
    PropertyGrid *sideWallGrid() const { return m_grid3; }
    QGroupBox *editFrame() const { return m_frame3; }
    QWidget *frameBar() const { return m_frameBar; }
    QComboBox *elementList() const { return m_elementList; }
    QAbstractButton *closeButton() const { return m_close; }
    model::UserDialogs &dialogs() { return *m_dialogs; }
    AppSettings &settings() { return *m_settings; }

    // Runs a command by its id; a failure inside it is reported, never
    // thrown out of the window.
    void ExecuteCommand(int id);
    // The question asked before the window closes. False keeps the program
    // open: Cancel, or Yes followed by a save that did not happen.
    bool ConfirmExit();
    // A file dropped on the window: its path is shown.
    void GotADrop(const QString &path);
    // The panel selector's entry (1 no wall, k + 2 storey k), kept within
    // the levels of the model.
    int LevelEntry() const;
    void SetLevelEntry(int entry);
    // Keeps the window above its minimum size and re-applies the selected
    // level, clamped: run on every resize.
    void FitMainForm();
    // Menu bar, Standard toolbar and panel toolbar in the loaded language.
    void BuildMainMenus();
    void BuildPanelToolbar();
    // Stores a language (0 Italian, 1 English), reloads the texts and
    // rebuilds the bars.
    void SwitchLanguage(int code);

  protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Values still being typed in the grids taken as Enter takes them, before
    // a command or the exit question reads the model: the toolbars, the
    // menus, the keys and the title bar leave a grid's editor open.
    void CommitTypedValues();
    void Startup();
    void InitWorkingState();
    void Dispatch(int id);
    void OpenRecent(int index);
    void RunAnalysisCommand();
    void CancelMechanisms();
    void RunOptimisedAnalysis(); // command 3342 (MainFormPga.cpp)
    void ShowPgaWindows();       // command 1038 (MainFormPga.cpp)
    void ShowResultWindow();     // command 2630 (MainFormResults.cpp)
    void ShowTieResults();       // command 2631 (MainFormTies.cpp)
    void SwitchCodeEdition(const char *edition);
    void ShowCriteria();
    void ShowDocxReport();
    void ShowAbout();
    void ShowReport();
    void ShowNtcWindow(seismic::NtcWindowKind kind);
    void PanelRefresh();
    void FitTreeFrame();
    void EditorChanged();
    void ViewReset();
    void ResetMainView();
    void RefreshView();
    void SaveImage();
    void FillPanelSelector();
    void ApplyFrameCaptions();
    void SetCaptionFromPath();
    void ApplyCommandResult(int outcome, const std::string &title);
    void AfterProjectRead();
    // pathBefore: the project path before the command.
    void ApplyOpenResult(int outcome, const std::string &title, const std::string &pathBefore);
    void InstallHazardLibrary();
    project::ProjectState MakeProjectState();
    analysis::ProgressSink &Progress();

    MainFormOptions m_options;
    bool m_startFailed = false;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<QtDialogs> m_qtDialogs;
    std::unique_ptr<QtTranslation> m_qtTexts; // Qt's own texts in the program's language
    model::UserDialogs *m_dialogs = nullptr;
    std::unique_ptr<analysis::ProgressSink> m_progress;
    ShellServices m_shell;
    CommandBar *m_bars = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QWidget *m_frameBar = nullptr;
    QTreeWidget *m_tree = nullptr;
    view::ViewWidget *m_picture = nullptr;
    PropertyGrid *m_grid1 = nullptr;
    PropertyGrid *m_grid2 = nullptr;
    PropertyGrid *m_grid3 = nullptr;
    QComboBox *m_elementList = nullptr;
    QAbstractButton *m_close = nullptr;
    WallEditor *m_editor = nullptr;
    QSize m_minimumSize;
    bool m_closing = false;
    // The zone ids the two NTC input windows keep for the whole run.
    seismic::NtcWindowMemory m_ntc18Memory, m_ntc08Memory;
};

} // namespace ui
