; Deleting with administrator rights in a folder that a user without them can write to. Between a check of
; the folder for links and a deletion by name, the user could put a link in the place of a file or a folder,
; and the deletion would then reach whatever the link leads to. So each file and folder is opened without
; following a link, the handle is seen to be the one at its path, and it is deleted through that same handle:
; whatever is put in its place, nothing elsewhere is deleted. The probe for files that a running program holds,
; which comes before that check, opens only what is there, and no link's target.

; Calls a function of which the installer and the uninstaller each have their own copy, the uninstaller's
; ("un.") within the uninstaller.
!macro CallOwn function
    !ifdef __UNINSTALL__
        Call un.${function}
    !else
        Call ${function}
    !endif
!macroend

; The functions, for the installer with UN "" and for the uninstaller with UN "un.".
!macro WithinFunctions un
    ; A path as the system gives it back for a handle opened by it, "\\?\C:\..." or "\\?\UNC\server\...".
    Function ${un}FinalPathForm
        Exch $0
        Push $1
        StrCpy $1 $0 2
        ${If} $1 == "\\"
            StrCpy $1 $0 "" 2
            StrCpy $0 "\\?\UNC\$1"
        ${Else}
            StrCpy $0 "\\?\$0"
        ${EndIf}
        Pop $1
        Exch $0
    FunctionEnd

    ; Deletes the file, or the empty folder, at this path: gives "" where it is gone, was never there, or is a
    ; folder that still holds something, which stays; else what stopped it.
    Function ${un}DeleteWithin
        Exch $0
        Push $1
        Push $2
        Push $3
        Push $4
        Push $5
        ; DELETE, FILE_READ_ATTRIBUTES and FILE_WRITE_ATTRIBUTES; FILE_FLAG_OPEN_REPARSE_POINT opens a link itself
        ; rather than what it leads to, and FILE_FLAG_BACKUP_SEMANTICS opens a folder too.
        System::Call "kernel32::CreateFileW(w r0, i 0x00010180, i 7, p 0, i 3, i 0x02200000, p 0) p .r1 ?e"
        Pop $2
        ${If} $1 P= -1
            ${If} $2 = 2
            ${OrIf} $2 = 3
                StrCpy $0 ""
            ${Else}
                StrCpy $0 "$0 could not be opened to be deleted (error $2)"
            ${EndIf}
        ${Else}
            System::Call "kernel32::GetFinalPathNameByHandleW(p r1, w .r3, i ${NSIS_MAX_STRLEN}, i 0) i"
            Push $0
            Call ${un}FinalPathForm
            Pop $4
            ${If} $3 != $4
                System::Call "kernel32::CloseHandle(p r1)"
                StrCpy $0 "$0 is reached through a link, and nothing is deleted through a link"
            ${Else}
                ; The attributes come first in what the system says of the handle, the number of the file's
                ; names (nNumberOfLinks) at offset 40.
                System::Alloc 52
                Pop $5
                System::Call "kernel32::GetFileInformationByHandle(p r1, p r5) i"
                System::Call "*$5(i .r4, i, i, i, i, i, i, i, i, i, i .r3)"
                System::Free $5
                ; A read-only file is deleted too, as by name: its mark is taken off through the handle. But the
                ; mark belongs to the file, not to the name, and a file with other names may lie elsewhere by
                ; them; its mark stays, and this name goes only where the system deletes it despite the mark
                ; (FileDispositionInfoEx, with FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE).
                IntOp $5 $4 & 0x11
                ${If} $5 = 1
                ${AndIf} $3 > 1
                    System::Call "kernel32::SetFileInformationByHandle(p r1, i 21, *i 0x11, i 4) i .r5 ?e"
                    Pop $2
                    System::Call "kernel32::CloseHandle(p r1)"
                    ${If} $5 = 0
                        StrCpy $0 "$0 could not be deleted: it is read-only, and has other names, which share the mark (error $2)"
                    ${Else}
                        StrCpy $0 ""
                    ${EndIf}
                ${Else}
                    IntOp $5 $4 & 0x1
                    ${If} $5 != 0
                        IntOp $5 $4 & 0xFFFFFFFE
                        ${If} $5 = 0
                            StrCpy $5 0x80
                        ${EndIf}
                        System::Call "*(l 0, l 0, l 0, l 0, i r5, i 0) p .r5"
                        System::Call "kernel32::SetFileInformationByHandle(p r1, i 0, p r5, i 40) i"
                        System::Free $5
                    ${EndIf}
                    IntOp $4 $4 & 0x10
                    ; FileDispositionInfo: the file goes when its last handle is closed.
                    System::Call "kernel32::SetFileInformationByHandle(p r1, i 4, *i 1, i 1) i .r5 ?e"
                    Pop $2
                    System::Call "kernel32::CloseHandle(p r1)"
                    ${If} $5 = 0
                        ${If} $4 != 0
                        ${AndIf} $2 = 145
                            StrCpy $0 ""
                        ${Else}
                            StrCpy $0 "$0 could not be deleted (error $2)"
                        ${EndIf}
                    ${ElseIf} $4 = 0
                    ${AndIf} ${FileExists} "$0"
                        StrCpy $0 "$0 could not be deleted"
                    ${Else}
                        StrCpy $0 ""
                    ${EndIf}
                ${EndIf}
            ${EndIf}
        ${EndIf}
        Pop $5
        Pop $4
        Pop $3
        Pop $2
        Pop $1
        Exch $0
    FunctionEnd

    ; Whether a running program holds this file: "1" or "0". It is opened for writing, which Windows refuses
    ; for a running program's executable and DLLs. That comes before any check for links, so the file is never
    ; created where it is missing, and a link in its place is opened itself (FILE_FLAG_OPEN_REPARSE_POINT), not
    ; what it leads to. A file that is gone is held by nobody.
    Function ${un}IsHeld
        Exch $0
        Push $1
        Push $2
        ; GENERIC_READ and GENERIC_WRITE, shared for reading and writing; OPEN_EXISTING.
        System::Call "kernel32::CreateFileW(w r0, i 0xC0000000, i 3, p 0, i 3, i 0x00200000, p 0) p .r1 ?e"
        Pop $2
        StrCpy $0 0
        ${If} $1 P<> -1
            System::Call "kernel32::CloseHandle(p r1)"
        ${ElseIf} $2 != 2
        ${AndIf} $2 != 3
            StrCpy $0 1
        ${EndIf}
        Pop $2
        Pop $1
        Exch $0
    FunctionEnd
!macroend
