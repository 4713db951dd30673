; The installer of Kestro's Duzo for 64-bit Windows. scripts/package-windows gives it:
;   VERSION   the program's version
;   LISTS     the folder of install.nsh, uninstall.nsh, in-use.nsh and size.nsh, from packaging/windows/stage
;   ICON      the program's icon;  LICENSE  the licence's text;  OUTFILE  the installer to make
;
; It installs for the current user, without administrator rights, into %LOCALAPPDATA%\Programs; run as an
; administrator, for all users into Program Files. /S installs silently, /D= chooses the folder, and
; /CurrentUser installs for the current user also when run as an administrator. The business's records and
; the user's settings live elsewhere, so neither uninstalling nor upgrading touches them.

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

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The finish page's panel, in the program's colours and mark; drawn at 125 %, and fitted to the page at
; every other scale. makensis reads it from this folder, where it works.
!define MUI_WELCOMEFINISHPAGE_BITMAP "finish.bmp"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "${NAME} is free software: you may share and change it under these terms. Press I Agree to go on."
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${NAME} now"
; The finish page's second tick makes the desktop shortcut.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Put a shortcut on the desktop"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION MakeDesktopShortcut

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var hadDesktopShortcut

; A program that is running holds its executable and its DLLs, which Windows then refuses to open for writing.
; Each such file is tried before anything is replaced or removed; the user is asked to close the program, and
; a silent run gives up with nothing changed.
!macro InUseCheck file
    ${If} ${FileExists} "${file}"
        ${Do}
            ClearErrors
            FileOpen $0 "${file}" a
            ${IfNot} ${Errors}
                FileClose $0
                ${Break}
            ${EndIf}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
                "${NAME} or one of its programs is running, and holds ${file}.$\n$\nClose it, then press Retry." \
                /SD IDCANCEL IDRETRY +2
            Abort "${NAME} is running: nothing was changed."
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

Function .onInit
    ; $INSTDIR is empty here unless /D= chose a folder, since the script sets no InstallDir. /CurrentUser
    ; installs for the current user alone also when run as an administrator (as under Wine, where every
    ; program is).
    UserInfo::GetAccountType
    Pop $0
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} $2 "/CurrentUser" $3
    ${IfNot} ${Errors}
        StrCpy $0 "User"
    ${EndIf}
    ${If} $0 == "Admin"
        !insertmacro ChooseUsers 1
        StrCpy $1 "$PROGRAMFILES64\${FOLDER_NAME}"
    ${Else}
        !insertmacro ChooseUsers 0
        StrCpy $1 "$LOCALAPPDATA\Programs\${FOLDER_NAME}"
    ${EndIf}
    ${If} $INSTDIR == ""
        ; An earlier installation is upgraded where it is.
        ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR $1
        ${EndIf}
    ${EndIf}
FunctionEnd

Function MakeDesktopShortcut
    SetOutPath "$INSTDIR"
    CreateShortcut "${DESKTOP_SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
FunctionEnd

Section
    !include "${LISTS}\in-use.nsh"

    ; An installation in this folder, of this version or an older one, first removes its own files, so that
    ; none that this version no longer carries stays behind.
    ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        ${If} ${FileExists} "${DESKTOP_SHORTCUT}"
            StrCpy $hadDesktopShortcut 1
        ${EndIf}
        ExecWait `"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR` $0
        ${If} $0 != 0
            Abort "The installation in $INSTDIR could not be removed before the upgrade."
        ${EndIf}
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
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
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
; empty, and the records and settings, which were never in it, stay.
Section "Uninstall"
    !include "${LISTS}\in-use.nsh"

    !include "${LISTS}\uninstall.nsh"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"

    Delete "${MENU_FOLDER}\${NAME}.lnk"
    Delete "${MENU_FOLDER}\Shrinker.lnk"
    Delete "${MENU_FOLDER}\User's guide.lnk"
    RMDir "${MENU_FOLDER}"
    Delete "${DESKTOP_SHORTCUT}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
