; Starting a program as the user at the desktop, from an installer that runs with administrator rights: the
; desktop's own shell runs as that user, with that user's ordinary rights, and is asked to start it. A program
; that the installer started itself would have the installer's rights, and where an administrator's password
; was given, the administrator's profile.

!macro ReleaseObject object
    ${If} ${object} P<> 0
        System::Call "${object}->2()"
    ${EndIf}
!macroend

; The shell's dispatch object of the desktop's view, or 0 where the desktop's shell cannot be reached. The
; caller releases it.
Function DesktopShell
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    Push $7
    Push $8
    Push $9
    StrCpy $1 0
    StrCpy $5 0
    StrCpy $6 0
    StrCpy $7 0
    StrCpy $8 0
    StrCpy $9 0
    ; The shell's windows, and among them the desktop's (SWC_DESKTOP) with its dispatch object
    ; (SWFO_NEEDDISPATCH); its place is given as the desktop's number, CSIDL_DESKTOP, in a variant.
    System::Call "ole32::CoCreateInstance(g '{9BA05972-F6A8-11CF-A442-00A0C90A8F39}', p 0, i 4, g '{85CB6900-4D95-11CF-960C-0080C7F4EE85}', *p .r1) i .r0"
    ${If} $0 = 0
        System::Call "*(&i2 3, &i2 0, &i2 0, &i2 0, i 0, i 0, p 0) p .r2"
        System::Call "*(&i2 0, &i2 0, &i2 0, &i2 0, i 0, i 0, p 0) p .r3"
        System::Call "$1->15(p r2, p r3, i 8, *i .r4, i 1, *p .r5) i .r0"
        System::Free $2
        System::Free $3
    ${EndIf}
    ; Its browser, its view, the view's background and the shell's object that the background belongs to.
    ${If} $0 = 0
    ${AndIf} $5 P<> 0
        System::Call "$5->0(g '{6D5140C1-7436-11CE-8034-00AA006009FA}', *p .r6) i .r0"
    ${Else}
        StrCpy $0 1
    ${EndIf}
    ${If} $0 = 0
        System::Call "$6->3(g '{4C96BE40-915C-11CF-99D3-00AA004AE837}', g '{000214E2-0000-0000-C000-000000000046}', *p .r7) i .r0"
    ${EndIf}
    ${If} $0 = 0
        System::Call "$7->15(*p .r8) i .r0"
    ${EndIf}
    ${If} $0 = 0
        System::Call "$8->15(i 0, g '{00020400-0000-0000-C000-000000000046}', *p .r9) i .r0"
    ${EndIf}
    ${If} $0 = 0
        System::Call "$9->0(g '{E7A1AF80-4D96-11CF-960C-0080C7F4EE85}', *p .r2) i .r0"
        ${If} $0 = 0
            System::Call "$2->7(*p .r3) i .r0"
            System::Call "$2->2()"
            ${If} $0 = 0
                System::Call "$3->0(g '{A4C6892C-3BA9-11D2-9DEA-00C04FB16162}', *p .r4) i .r0"
                System::Call "$3->2()"
            ${EndIf}
        ${EndIf}
    ${EndIf}
    ${If} $0 != 0
        StrCpy $4 0
    ${EndIf}
    !insertmacro ReleaseObject $9
    !insertmacro ReleaseObject $8
    !insertmacro ReleaseObject $7
    !insertmacro ReleaseObject $6
    !insertmacro ReleaseObject $5
    !insertmacro ReleaseObject $1
    StrCpy $0 $4
    Pop $9
    Pop $8
    Pop $7
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd


; Asks the desktop's shell to start the program FILE in the folder FOLDER (Push FILE, Push FOLDER): gives "" when
; the shell took it, else what stopped it.
Function StartFromDesktop
    ; The caller's $0 and $1 are kept below the registers that follow, $1 on top, as the end takes them back.
    Exch $1
    Exch
    Exch $0
    Exch
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    Push $7
    Push $8
    Call DesktopShell
    Pop $2
    ${If} $2 P= 0
        StrCpy $0 "the desktop's shell cannot be reached"
    ${Else}
        ; The variants, which a 64-bit call passes by their address: no arguments, the folder, the verb, and
        ; the window shown as usual.
        System::Call "oleaut32::SysAllocString(w r0) p .r3"
        System::Call "oleaut32::SysAllocString(w r1) p .r4"
        System::Call "oleaut32::SysAllocString(w 'open') p .r5"
        System::Call "*(&i2 0, &i2 0, &i2 0, &i2 0, p 0, p 0) p .r6"
        System::Call "*(&i2 8, &i2 0, &i2 0, &i2 0, p r4, p 0) p .r7"
        System::Call "*(&i2 8, &i2 0, &i2 0, &i2 0, p r5, p 0) p .r8"
        System::Call "*(&i2 3, &i2 0, &i2 0, &i2 0, i 1, i 0, p 0) p .r1"
        System::Call "$2->31(p r3, p r6, p r7, p r8, p r1) i .r0"
        System::Free $6
        System::Free $7
        System::Free $8
        System::Free $1
        System::Call "oleaut32::SysFreeString(p r3)"
        System::Call "oleaut32::SysFreeString(p r4)"
        System::Call "oleaut32::SysFreeString(p r5)"
        System::Call "$2->2()"
        ${If} $0 = 0
            StrCpy $0 ""
        ${Else}
            IntFmt $0 "0x%08X" $0
            StrCpy $0 "the desktop's shell refused it ($0)"
        ${EndIf}
    ${EndIf}
    Pop $8
    Pop $7
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd
