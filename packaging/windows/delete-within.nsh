; Deleting with administrator rights in a folder that a user without them can write to. Between a check of
; the folder for links and a deletion by name, the user could put a link in the place of a file or a folder,
; and the deletion would then reach whatever the link leads to. So each file and folder is opened without
; following a link, the handle is seen to be the one at its path, and it is deleted through that same handle:
; whatever is put in its place, nothing elsewhere is deleted.

; A path as the system gives it back for a handle opened by it, "\\?\C:\..." or "\\?\UNC\server\...".
Function FinalPathForm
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
Function DeleteWithin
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
        Call FinalPathForm
        Pop $4
        ${If} $3 != $4
            System::Call "kernel32::CloseHandle(p r1)"
            StrCpy $0 "$0 is reached through a link, and nothing is deleted through a link"
        ${Else}
            ; The attributes come first in what the system says of the handle.
            System::Alloc 52
            Pop $5
            System::Call "kernel32::GetFileInformationByHandle(p r1, p r5) i"
            System::Call "*$5(i .r4)"
            System::Free $5
            ; A read-only file is deleted too, as by name: its mark is taken off through the handle.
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
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd
