; The installer of Kestro's Duzo for 64-bit Windows. scripts/package-windows gives it:
;   VERSION   the program's version
;   LISTS     the folder of install.nsh, uninstall.nsh, ours.nsh, in-use.nsh and size.nsh, from packaging/windows/stage
;   ICON      the program's icon;  LICENSE  the licence's text;  OUTFILE  the installer to make
;
; It installs for the current user, without administrator rights, into %LOCALAPPDATA%\Programs; run as an
; administrator, for all users into Program Files. /S installs silently, /D= chooses the folder, and
; /CurrentUser installs for the current user also when run as an administrator. The business's records and
; the user's settings live elsewhere, so neither uninstalling nor upgrading touches them.
;
; There is one installation at a time. An upgrade goes where the earlier installation is, unless told
; otherwise; an earlier installation in another folder is removed too, and only the files it installed. One
; for all users also takes the place of the current user's own; one for the current user alone is refused
; while an installation for all users is there. Run with administrator rights, the installer runs no program
; from a folder that a user without them can write to: the only uninstaller it runs is that of the
; installation for all users, where the machine's own entry, which only an administrator can change, names a
; folder in Program Files, which only an administrator can write to. Every other earlier installation, the
; user's own above all, and one for all users in a folder elsewhere, it removes itself, by name. An
; uninstaller removes the entry and the shortcuts only where they lead into its own folder, so that an older
; copy left behind never takes away those of the installation that replaced it.
;
; Nor does it lend its rights: what it deletes by name, it deletes through a handle seen to lie in the folder
; (delete-within.nsh), and the program that its last page starts is started by the desktop's shell, as the
; user at the desktop (desktop-start.nsh); where that shell cannot be reached, the page does not offer it. Its
; probe for the files that a running program holds opens only files that are there, and no link's target. An
; uninstaller with administrator rights outside Program Files deletes as the installer does, through handles,
; and removes nothing where it finds a link.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user

!define NAME "Kestro's Duzo"
!define PROGRAM "Kestros.Duzo.${VERSION}.exe"
!define PUBLISHER "The Kestro's Duzo maintainers"
!define FOLDER_NAME "Kestros Duzo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${FOLDER_NAME}"
!define MENU_FOLDER "$SMPROGRAMS\${NAME}"
!define DESKTOP_SHORTCUT "$DESKTOP\${NAME}.lnk"
!define UNINSTALLER "Uninstall ${NAME}.exe"
!include "${LISTS}\size.nsh"
!include "${LISTS}\ours.nsh"

Name "${NAME}"
Caption "${NAME} ${VERSION} Setup"
UninstallCaption "Uninstall ${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Installs ${NAME} ${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "delete-within.nsh"
!include "desktop-start.nsh"
!insertmacro WithinFunctions ""
!insertmacro WithinFunctions "un."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The finish page's panel, in the program's colours and mark; drawn at 125 %, and fitted to the page at
; every other scale. makensis reads it from this folder, where it works.
!define MUI_WELCOMEFINISHPAGE_BITMAP "finish.bmp"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "${NAME} is free software: you may share and change it under these terms. Press I Agree to go on."
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${NAME} now"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
; The finish page's second tick makes the desktop shortcut.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Put a shortcut on the desktop"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION MakeDesktopShortcut

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinish
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var elevated
Var hadDesktopShortcut
Var forAllUsers
Var earlier
Var earlierOwn
Var machine
Var trusted

; A program that is running holds its executable and its DLLs, which Windows then refuses to open for writing.
; Each such file is tried before anything is replaced or removed; the user is asked to close the program, and
; a silent run gives up with nothing changed.
!macro InUseCheck file
    ${If} ${FileExists} "${file}"
        ${Do}
            Push "${file}"
            !insertmacro CallOwn IsHeld
            Pop $0
            ${If} $0 != 1
                ${Break}
            ${EndIf}
            !insertmacro AskToClose "${file}"
        ${Loop}
    ${EndIf}
!macroend

; Asks the user to close the program that holds this file, within a ${Do} loop that a Retry goes round again.
!macro AskToClose file
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${NAME} or one of its programs is running, and holds ${file}.$\n$\nClose it, then press Retry." \
        /SD IDCANCEL IDRETRY +2
    Abort "${NAME} is running: nothing was changed."
!macroend

; The same for an earlier installation, whose files may not be this version's: every program and DLL in its
; folder is tried, before any installation is removed, so that a program running from one of them leaves all
; of them as they were.
!macro NotRunningFrom folder
    ${If} "${folder}" != ""
        ${Do}
            Push "${folder}"
            Call HeldFile
            Pop $0
            ${If} $0 == ""
                ${Break}
            ${EndIf}
            !insertmacro AskToClose "$0"
        ${Loop}
    ${EndIf}
!macroend

; For all users when run as an administrator, else for the current user alone. The uninstaller knows which
; by whether the machine's uninstall entry names its folder.
!macro ChooseUsers forAll
    !if ${forAll} == 1
        SetShellVarContext all
    !else
        SetShellVarContext current
    !endif
!macroend

; This stands for "no folder chosen": $INSTDIR is "\${FOLDER_NAME}" in .onInit unless /D= chose a folder,
; since $INSTDIR is still empty when it is read. Its last part is what Browse... adds to the folder that the user
; picks, so that the program goes into a folder of its own there, as everywhere else.
InstallDir "$INSTDIR\${FOLDER_NAME}"

; The folder of the earlier installation that the uninstall entry of the shell context's root names, or "" when
; it names none that is there: a full path, not a drive's root, that holds the uninstaller. A trailing
; backslash is dropped, as an uninstaller drops it from its own folder.
Function EarlierLocation
    Push $0
    Push $1
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${Do}
        StrCpy $1 $0 1 -1
        ${If} $1 != "\"
            ${Break}
        ${EndIf}
        StrCpy $0 $0 -1
    ${Loop}
    StrCpy $1 $0 2 1
    ${If} $1 != ":\"
        StrCpy $1 $0 2
        ${If} $1 != "\\"
            StrCpy $0 ""
        ${EndIf}
    ${EndIf}
    StrLen $1 $0
    ${If} $1 <= 3
    ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
        StrCpy $0 ""
    ${EndIf}
    Pop $1
    Exch $0
FunctionEnd

; The first file in this folder, by PATTERN, that a running program holds, into $R4; $R0 is the folder.
!macro FirstHeld pattern
    FindFirst $R1 $R2 "$R0\${pattern}"
    ${DoUntil} $R2 == ""
        Push "$R0\$R2"
        Call IsHeld
        Pop $R3
        ${If} $R3 == 1
            StrCpy $R4 "$R0\$R2"
            ${Break}
        ${EndIf}
        FindNext $R1 $R2
    ${Loop}
    FindClose $R1
!macroend

; The first program, else the first DLL, in this folder that a running program holds; or "".
Function HeldFile
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    StrCpy $R4 ""
    !insertmacro FirstHeld "*.exe"
    ${If} $R4 == ""
        !insertmacro FirstHeld "*.dll"
    ${EndIf}
    StrCpy $R0 $R4
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

Function .onInit
    ; /CurrentUser installs for the current user alone also when run as an administrator (as under Wine,
    ; where every program is).
    UserInfo::GetAccountType
    Pop $0
    StrCpy $elevated 0
    ${If} $0 == "Admin"
        StrCpy $elevated 1
    ${EndIf}
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} $2 "/CurrentUser" $3
    ${IfNot} ${Errors}
        StrCpy $0 "User"
    ${EndIf}
    ${If} $0 == "Admin"
        StrCpy $forAllUsers 1
        !insertmacro ChooseUsers 1
        StrCpy $1 "$PROGRAMFILES64\${FOLDER_NAME}"
    ${Else}
        StrCpy $forAllUsers 0
        !insertmacro ChooseUsers 0
        StrCpy $1 "$LOCALAPPDATA\Programs\${FOLDER_NAME}"
        ; A second installation, for this user alone, would stand beside the one for everyone, in the Start
        ; menu and in Add or Remove Programs; only an administrator may replace that one.
        SetShellVarContext all
        Call EarlierLocation
        Pop $3
        SetShellVarContext current
        ${If} $3 != ""
            ${If} $elevated == 1
                StrCpy $4 "To upgrade it, run the installer without /CurrentUser."
            ${Else}
                StrCpy $4 "To upgrade it, right-click the installer and choose Run as administrator."
            ${EndIf}
            MessageBox MB_OK|MB_ICONEXCLAMATION \
                "${NAME} is installed for all users of this computer, in $3.$\n$\n$4" /SD IDOK
            SetErrorLevel 5
            Quit
        ${EndIf}
    ${EndIf}
    ${If} $INSTDIR == "\${FOLDER_NAME}"
        ; An earlier installation is upgraded where it is.
        Call EarlierLocation
        Pop $INSTDIR
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR $1
        ${EndIf}
    ${EndIf}
FunctionEnd

; Run with administrator rights, the installer has the program started by the desktop's shell, which runs as
; the user at the desktop with that user's own rights, and offers to start it only where that shell answers:
; else the page says where to find it.
Function ShowFinish
    ${If} $elevated == 1
        Call DesktopShell
        Pop $0
        ${If} $0 P<> 0
            System::Call "$0->2()"
        ${Else}
            SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
            ShowWindow $mui.FinishPage.Run ${SW_HIDE}
            ; The shortcut's tick takes its place.
            System::Call "*(i 0, i 0, i 0, i 0) p .r1"
            System::Call "user32::GetWindowRect(p $mui.FinishPage.Run, p r1) i"
            System::Call "user32::MapWindowPoints(p 0, p $mui.FinishPage, p r1, i 2) i"
            System::Call "*$1(i .r2, i .r3)"
            System::Free $1
            System::Call "user32::SetWindowPos(p $mui.FinishPage.ShowReadme, p 0, i r2, i r3, i 0, i 0, i 0x15) i"
            ${NSD_SetFocus} $mui.FinishPage.ShowReadme
            SendMessage $mui.FinishPage.Text ${WM_SETTEXT} 0 \
                "STR:${NAME} has been installed on your computer.$\r$\n$\r$\nStart it from the Start menu, in the folder ${NAME}. Click Finish to close Setup."
        ${EndIf}
    ${EndIf}
FunctionEnd

Function StartProgram
    ${If} $elevated == 1
        Push "$INSTDIR\${PROGRAM}"
        Push "$INSTDIR"
        Call StartFromDesktop
        Pop $0
        ${If} $0 != ""
            MessageBox MB_OK|MB_ICONINFORMATION \
                "${NAME} was not started: $0.$\n$\nStart it from the Start menu, in the folder ${NAME}."
        ${EndIf}
    ${Else}
        Exec `"$INSTDIR\${PROGRAM}"`
    ${EndIf}
FunctionEnd

Function MakeDesktopShortcut
    SetOutPath "$INSTDIR"
    CreateShortcut "${DESKTOP_SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
FunctionEnd

; The file that a shortcut starts, from the shortcut itself: an empty string when it cannot be read. The
; installer has it too, for the installations that it removes itself.
!macro ShortcutTargetFunction un
    Function ${un}ShortcutTarget
        Exch $0
        Push $1
        Push $2
        Push $3
        Push $4
        StrCpy $4 ""
        System::Call "ole32::CoCreateInstance(g '{00021401-0000-0000-C000-000000000046}', p 0, i 1, g '{000214F9-0000-0000-C000-000000000046}', *p .r1) i .r3"
        ${If} $3 = 0
            System::Call "$1->0(g '{0000010B-0000-0000-C000-000000000046}', *p .r2) i .r3"
            ${If} $3 = 0
                System::Call "$2->5(w r0, i 0) i .r3"
                ${If} $3 = 0
                    System::Call "$1->3(w .r4, i ${NSIS_MAX_STRLEN}, p 0, i 0) i .r3"
                    ${If} $3 != 0
                        StrCpy $4 ""
                    ${EndIf}
                ${EndIf}
                System::Call "$2->2()"
            ${EndIf}
            System::Call "$1->2()"
        ${EndIf}
        StrCpy $0 $4
        Pop $4
        Pop $3
        Pop $2
        Pop $1
        Exch $0
    FunctionEnd
!macroend
!insertmacro ShortcutTargetFunction ""
!insertmacro ShortcutTargetFunction "un."

; Removes a shortcut that starts a file in this folder; one that leads elsewhere, as to the installation that
; replaced the one in this folder, stays. UN is "un." in the uninstaller. It is deleted through a handle, as the
; Start menu and the desktop that it is removed from may be a user's.
!macro RemoveShortcutInto shortcut folder un
    Push $R8
    Push $R9
    Push "${shortcut}"
    Call ${un}ShortcutTarget
    Pop $R8
    StrLen $R9 "${folder}\"
    StrCpy $R8 $R8 $R9
    ${If} $R8 == "${folder}\"
        Push "${shortcut}"
        Call ${un}DeleteWithin
        Pop $R8
    ${EndIf}
    Pop $R9
    Pop $R8
!macroend

; Whether a file's name is that of the program of some version, "Kestros.Duzo.2.6.0.exe": "1" or "0".
Function IsProgramName
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $2 0
    StrCpy $1 $0 13
    ${If} $1 == "Kestros.Duzo."
        StrCpy $1 $0 "" -4
        ${If} $1 == ".exe"
            StrCpy $0 $0 -4 13
            ${If} $0 != ""
                StrCpy $2 1
            ${EndIf}
            ${Do}
                StrCpy $1 $0 1
                StrCpy $0 $0 "" 1
                ${If} $1 == ""
                    ${Break}
                ${EndIf}
                ; Each sign is compared exactly: the system's order of signs, which S< follows, puts "²",
                ; "½" and the digits of other scripts among the digits.
                StrCpy $3 "0123456789."
                ${Do}
                    StrCpy $4 $3 1
                    StrCpy $3 $3 "" 1
                    ${If} $4 == ""
                        StrCpy $2 0
                        ${Break}
                    ${EndIf}
                ${LoopUntil} $4 S== $1
            ${Loop}
        ${EndIf}
    ${EndIf}
    StrCpy $0 $2
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; A step of LinkWithin, for a folder of ours.nsh: $R1 keeps the first link found.
!macro NoLinkAt name
    ${If} $R1 == ""
    ${AndIf} ${FileExists} "$R0\${name}\*.*"
        Push "$R0\${name}"
        !insertmacro CallOwn ReachedDirectly
        Pop $R2
        ${If} $R2 != 1
            StrCpy $R1 "$R0\${name} leads into another folder, and nothing is removed through a link"
        ${EndIf}
    ${EndIf}
!macroend

; Whether folders are reached directly, and hold no link, for the installer (UN "") and the uninstaller ("un.").
!macro LinkFunctions un
    ; Whether this folder is reached as its path says, through no link to another folder on the way: "1" or "0".
    ; A folder that is not there is not reached at all.
    Function ${un}ReachedDirectly
        Exch $0
        Push $1
        Push $2
        Push $3
        StrCpy $3 0
        ; FILE_FLAG_BACKUP_SEMANTICS opens a folder; the system then says where the handle truly leads.
        System::Call "kernel32::CreateFileW(w r0, i 0, i 7, p 0, i 3, i 0x02000000, p 0) p .r1"
        ${If} $1 P<> -1
            System::Call "kernel32::GetFinalPathNameByHandleW(p r1, w .r2, i ${NSIS_MAX_STRLEN}, i 0) i"
            System::Call "kernel32::CloseHandle(p r1)"
            Push $0
            Call ${un}FinalPathForm
            Pop $1
            ${If} $2 == $1
                StrCpy $3 1
            ${EndIf}
        ${EndIf}
        StrCpy $0 $3
        Pop $3
        Pop $2
        Pop $1
        Exch $0
    FunctionEnd

    ; Whether this folder lies in Program Files, reached as its path says: "1" or "0". Only an administrator can
    ; write there, whereas a folder that an administrator makes elsewhere, as in a drive's root, may be open to
    ; every user; and only an administrator could have put a link in it.
    Function ${un}InProgramFiles
        Exch $0
        Push $1
        Push $2
        StrCpy $2 0
        StrLen $1 "$PROGRAMFILES64\"
        StrCpy $1 $0 $1
        ${If} $1 == "$PROGRAMFILES64\"
            StrCpy $2 1
        ${EndIf}
        StrLen $1 "$PROGRAMFILES32\"
        StrCpy $1 $0 $1
        ${If} $1 == "$PROGRAMFILES32\"
            StrCpy $2 1
        ${EndIf}
        ${If} $2 == 1
            Push $0
            Call ${un}ReachedDirectly
            Pop $2
        ${EndIf}
        StrCpy $0 $2
        Pop $2
        Pop $1
        Exch $0
    FunctionEnd

    ; What keeps the installer, or the uninstaller, from removing the installation in this folder by name, or "":
    ; a link, on the way to the folder or in it, as one put there could lead to any folder of the machine.
    Function ${un}LinkWithin
        Exch $R0
        Push $R1
        Push $R2
        StrCpy $R1 ""
        Push $R0
        Call ${un}ReachedDirectly
        Pop $R2
        ${If} $R2 != 1
            StrCpy $R1 "it is reached through a link to another folder, and nothing is removed through a link"
        ${EndIf}
        !insertmacro OurFolders NoLinkAt
        StrCpy $R0 $R1
        Pop $R2
        Pop $R1
        Exch $R0
    FunctionEnd
!macroend
!insertmacro LinkFunctions ""
!insertmacro LinkFunctions "un."

; Before anything is removed: an earlier installation that the installer is to remove by name can be.
!macro NoLinkIn folder
    ${If} $elevated == 1
    ${AndIf} "${folder}" != ""
    ${AndIf} "${folder}" != $trusted
        Push "${folder}"
        Call LinkWithin
        Pop $0
        ${If} $0 != ""
            MessageBox MB_OK|MB_ICONEXCLAMATION \
                "The installation in ${folder} cannot be removed: $0.$\n$\nNothing was changed." /SD IDOK
            Abort "The installation in ${folder} cannot be removed: $0. Nothing was changed."
        ${EndIf}
    ${EndIf}
!macroend

; The steps of RemoveOurs, and of the uninstaller with administrator rights, each given a name from ours.nsh;
; $1 keeps the first thing that stopped the removal. Each goes through a handle, as the user could have put a
; link in the place of a file or folder since the check.
!macro DeleteOurs name
    Push "$earlier\${name}"
    !insertmacro CallOwn DeleteWithin
    Pop $0
    ${If} $1 == ""
        StrCpy $1 $0
    ${EndIf}
!macroend
!macro RemoveOurFolder name
    !insertmacro DeleteOurs "${name}"
!macroend

; Removes the earlier installation in $earlier without running anything of its own: the files that this
; version installs, the program of any version, and the uninstaller, each by its name, and the folders that
; they leave empty; then, in the shell context's root, the shortcuts that lead into that folder and the entry
; that names it. Whatever else the folder holds stays. Nothing is removed where the folder, or one of its
; folders, is reached through a link, as one put there could lead to any folder of the machine. Gives in $1
; what stopped it, or "".
Function RemoveOurs
    StrCpy $1 ""
    ; Whether the entry names this folder, read while the uninstaller is there for it to name.
    Call EarlierLocation
    Pop $5
    Push $earlier
    Call LinkWithin
    Pop $1
    ${If} $1 != ""
        Return
    ${EndIf}
    !insertmacro OurFiles DeleteOurs
    ; Earlier versions carried the same files, but for the program, which is named by its version.
    FindFirst $3 $2 "$earlier\Kestros.Duzo.*.exe"
    ${DoUntil} $2 == ""
        Push $2
        Call IsProgramName
        Pop $4
        ${If} $4 == 1
            !insertmacro DeleteOurs $2
        ${EndIf}
        FindNext $3 $2
    ${Loop}
    FindClose $3
    ${If} $1 != ""
        Return
    ${EndIf}
    !insertmacro DeleteOurs "${UNINSTALLER}"
    !insertmacro OurFolders RemoveOurFolder
    ${If} $1 != ""
        Return
    ${EndIf}
    !insertmacro RemoveShortcutInto "${MENU_FOLDER}\${NAME}.lnk" $earlier ""
    !insertmacro RemoveShortcutInto "${MENU_FOLDER}\Shrinker.lnk" $earlier ""
    !insertmacro RemoveShortcutInto "${MENU_FOLDER}\User's guide.lnk" $earlier ""
    Push "${MENU_FOLDER}"
    Call DeleteWithin
    Pop $0
    !insertmacro RemoveShortcutInto "${DESKTOP_SHORTCUT}" $earlier ""
    ${If} $5 == $earlier
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
FunctionEnd

; An earlier installation in the folder $earlier, this one or another, of this version or an older one, is
; removed: its files, so that none that this version no longer carries stays behind, and its shortcuts and
; entry in the shell context's root. Its folder goes only when nothing else is left in it. Its own
; uninstaller does it, told its folder, where the installer may run it: without administrator rights, or in
; the folder in Program Files that the machine's entry names. Elsewhere the installer does it itself.
Function RemoveEarlier
    ${If} $earlier == ""
        Return
    ${EndIf}
    ${Do}
        ${If} $elevated == 1
        ${AndIf} $earlier != $trusted
            Call RemoveOurs
        ${Else}
            ; Told its folder, the uninstaller runs where it is, and is waited for.
            ExecWait `"$earlier\${UNINSTALLER}" /S _?=$earlier` $0
            StrCpy $1 ""
            ${If} $0 != 0
                StrCpy $1 "its uninstaller ended with code $0"
            ${EndIf}
        ${EndIf}
        ${If} $1 == ""
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "The installation in $earlier could not be removed: $1.$\n$\nIf ${NAME} or one of its programs is running from there, close it; then press Retry." \
            /SD IDCANCEL IDRETRY +2
        Abort "The installation in $earlier could not be removed before the upgrade: $1."
    ${Loop}
    ${If} $elevated == 1
    ${AndIf} $earlier != $trusted
        ${If} $earlier != $INSTDIR
            Push $earlier
            Call DeleteWithin
            Pop $0
        ${EndIf}
    ${Else}
        ; Run so, it cannot remove itself.
        Delete "$earlier\${UNINSTALLER}"
        ${If} $earlier != $INSTDIR
            RMDir "$earlier"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section
    !include "${LISTS}\in-use.nsh"

    ; The installation that the entry names; for all users also the current user's own; and one that was left
    ; in this folder unlisted. None is removed while a program of any of them runs, nor while one that is to be
    ; removed by name has a link in it. A silent upgrade keeps the
    ; desktop shortcut that there was, leading to this installation.
    Call EarlierLocation
    Pop $earlier
    SetShellVarContext all
    Call EarlierLocation
    Pop $machine
    StrCpy $trusted ""
    ${If} $machine != ""
        Push $machine
        Call InProgramFiles
        Pop $0
        ${If} $0 == 1
            StrCpy $trusted $machine
        ${EndIf}
    ${EndIf}
    ${If} $forAllUsers != 1
        SetShellVarContext current
    ${EndIf}
    ${If} ${FileExists} "${DESKTOP_SHORTCUT}"
        StrCpy $hadDesktopShortcut 1
    ${EndIf}
    StrCpy $earlierOwn ""
    ${If} $forAllUsers == 1
        SetShellVarContext current
        Call EarlierLocation
        Pop $earlierOwn
        ${If} ${FileExists} "${DESKTOP_SHORTCUT}"
            StrCpy $hadDesktopShortcut 1
        ${EndIf}
        SetShellVarContext all
    ${EndIf}
    !insertmacro NotRunningFrom $earlier
    !insertmacro NotRunningFrom $earlierOwn
    ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        !insertmacro NotRunningFrom $INSTDIR
        !insertmacro NoLinkIn $INSTDIR
    ${EndIf}
    !insertmacro NoLinkIn $earlier
    !insertmacro NoLinkIn $earlierOwn
    Call RemoveEarlier
    ${If} $earlierOwn != ""
        StrCpy $earlier $earlierOwn
        SetShellVarContext current
        Call RemoveEarlier
        SetShellVarContext all
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        StrCpy $earlier $INSTDIR
        Call RemoveEarlier
    ${EndIf}

    !include "${LISTS}\install.nsh"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SetOutPath "$INSTDIR"
    CreateDirectory "${MENU_FOLDER}"
    CreateShortcut "${MENU_FOLDER}\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
    CreateShortcut "${MENU_FOLDER}\Shrinker.lnk" "$INSTDIR\Shrinker.exe" "" "$INSTDIR\Shrinker.exe" 0
    CreateShortcut "${MENU_FOLDER}\User's guide.lnk" "$INSTDIR\Guide\User's guide.html"
    ${If} ${Silent}
    ${AndIf} $hadDesktopShortcut == 1
        Call MakeDesktopShortcut
    ${EndIf}

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" `"$INSTDIR\${UNINSTALLER}"`
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" `"$INSTDIR\${UNINSTALLER}" /S`
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd


Function un.onInit
    UserInfo::GetAccountType
    Pop $1
    StrCpy $elevated 0
    ${If} $1 == "Admin"
        StrCpy $elevated 1
    ${EndIf}
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        ${If} $elevated != 1
            MessageBox MB_OK|MB_ICONEXCLAMATION \
                "${NAME} was installed for all users, so only an administrator can remove it.$\n$\nRight-click the uninstaller and choose Run as administrator." \
                /SD IDOK
            SetErrorLevel 5
            Quit
        ${EndIf}
        !insertmacro ChooseUsers 1
    ${Else}
        !insertmacro ChooseUsers 0
    ${EndIf}
FunctionEnd

; Removes the programs, their shortcuts and their entry, and nothing else: the folder goes only when it is
; empty, and the records and settings, which were never in it, stay. With administrator rights, in a folder
; that is not in Program Files, which a user without them may write to, it deletes as the installer does
; what it removes itself: nothing where a link is found, and each file through a handle seen to lie in the
; folder. Where something stays, the uninstaller, the shortcuts and the entry stay too, to be tried again.
Section "Uninstall"
    !include "${LISTS}\in-use.nsh"

    Push $INSTDIR
    Call un.InProgramFiles
    Pop $0
    ${If} $elevated == 1
    ${AndIf} $0 != 1
        Push $INSTDIR
        Call un.LinkWithin
        Pop $1
        ${If} $1 != ""
            MessageBox MB_OK|MB_ICONEXCLAMATION \
                "${NAME} in $INSTDIR cannot be removed: $1.$\n$\nNothing was changed." /SD IDOK
            Abort "${NAME} in $INSTDIR cannot be removed: $1. Nothing was changed."
        ${EndIf}
        StrCpy $earlier $INSTDIR
        !insertmacro OurFiles DeleteOurs
        !insertmacro OurFolders DeleteOurs
        ${If} $1 != ""
            MessageBox MB_OK|MB_ICONEXCLAMATION \
                "Some of ${NAME} could not be removed from $INSTDIR: $1.$\n$\nIf it is running, close it; then run the uninstaller again." \
                /SD IDOK
            Abort "Some of ${NAME} could not be removed from $INSTDIR: $1."
        ${EndIf}
        ; Run in its folder, it cannot delete itself, as by name.
        Push "$INSTDIR\${UNINSTALLER}"
        Call un.DeleteWithin
        Pop $0
        Push $INSTDIR
        Call un.DeleteWithin
        Pop $0
    ${Else}
        !include "${LISTS}\uninstall.nsh"
        Delete "$INSTDIR\${UNINSTALLER}"
        RMDir "$INSTDIR"
    ${EndIf}

    !insertmacro RemoveShortcutInto "${MENU_FOLDER}\${NAME}.lnk" "$INSTDIR" "un."
    !insertmacro RemoveShortcutInto "${MENU_FOLDER}\Shrinker.lnk" "$INSTDIR" "un."
    !insertmacro RemoveShortcutInto "${MENU_FOLDER}\User's guide.lnk" "$INSTDIR" "un."
    Push "${MENU_FOLDER}"
    Call un.DeleteWithin
    Pop $0
    !insertmacro RemoveShortcutInto "${DESKTOP_SHORTCUT}" "$INSTDIR" "un."
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
