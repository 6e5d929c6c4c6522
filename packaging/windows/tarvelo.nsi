; The Spanish installer of Tarvelo for Windows. packaging/windows/deploy builds it with
;   makensis -DVERSION=... -DPROGRAM=<the folder Tarvelo> -DICON=<tarvelo.ico> -DUNINSTALL_FILES=<list>
;            -DOUTFILE=... tarvelo.nsi
;
; It puts the program in a folder of the user's choice, then makes a new shop folder (with
; tarvelo-setup.exe) or joins one that exists, which it never changes, and leaves shortcuts that start
; Tarvelo in the shop folder. The uninstaller removes the program and its shortcuts, never a shop's data.
;
; The shop folder is a whole path, as C:\Tienda, D:\ or \\SERVIDOR\Tienda, with or without its last
; backslash; neither it nor the program's folder may lie inside the other. Every check is made before
; anything is copied. Should the program not be copied whole or the new shop not be made, the program's
; files go again, unless they replaced a program that was installed there, which then stays installed.
;
; Silently: Tarvelo-VERSION-instalar.exe /S [/TIENDA="C:\Tienda"] [/UNIRSE] [/D=C:\Program Files\Tarvelo]
; makes a new shop in C:\Tienda unless told otherwise; /UNIRSE joins the shop of /TIENDA instead. /D
; must come last and is not quoted. The exit code is 0 when all went well, 2 when the shop folder
; was refused, 3 when the new shop could not be made and 4 when the program could not be copied.

Unicode true
; A 64-bit installer for a 64-bit program; it also runs where Wine has no 32-bit side.
Target amd64-unicode
SetCompressor /SOLID lzma
; A program with a file missing would not start: a file that cannot be written stops the installation.
AllowSkipFiles off
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelo"
!define SHOP_FILE "Base de Datos\BRISONDO.DBC"

Name "Tarvelo"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tarvelo"
BrandingText "Tarvelo ${VERSION}"
VIProductVersion "${VERSION}.0.0.0"
VIAddVersionKey /LANG=1034 "ProductName" "Tarvelo"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de Tarvelo"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "LegalCopyright" ""

Var Shop
Var Join
; Where the installation has got to, for .onInstFailed: "", "copia" or "tienda".
Var Stage
; The uppermost folder of $INSTDIR that this installation made, or "" when $INSTDIR was there already.
Var MadeFolder
; 1 when the program's folder already held an installed program.
Var Reinstall
; 1 when the shop is at a drive's root, as D:\.
Var ShopAtRoot
Var ShopEdit
Var NewChoice
Var JoinChoice

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
Page custom ShopPage ShopPageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Abrir Tarvelo"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTarvelo
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Tarvelo necesita Windows de 64 bits."
        Abort
    ${EndIf}
    SetRegView 64
    StrCpy $Shop "C:\Tienda"
    StrCpy $Join 0
    ${GetParameters} $R0
    ; Quoted as /TIENDA="C:\Mi tienda" or as "/TIENDA=C:\Mi tienda", the folder is the same: no path
    ; holds a quote, and an option ends where " /" begins.
    ${WordReplace} $R0 '"' "" "+" $R0
    ClearErrors
    ${GetOptions} $R0 "/TIENDA=" $R1
    ${IfNot} ${Errors}
        StrCpy $Shop $R1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/UNIRSE" $R1
    ${IfNot} ${Errors}
        StrCpy $Join 1
    ${EndIf}
FunctionEnd

; The folder in $0 as Windows names it, for comparing and for use: whole, with "/" as "\", "." and ".."
; resolved, and without a last backslash but that of a drive's root. $1 says what is wrong with it when
; it is not a whole path, or "".
Function FullFolder
    StrCpy $1 ""
    ${WordReplace} $0 "/" "\" "+" $0
    ; The blanks around a pasted path are none of it.
    ${Do}
        StrCpy $2 $0 1
        ${IfThen} $2 != " " ${|} ${Break} ${|}
        StrCpy $0 $0 "" 1
    ${Loop}
    ${Do}
        StrCpy $2 $0 "" -1
        ${IfThen} $2 != " " ${|} ${Break} ${|}
        StrCpy $0 $0 -1
    ${Loop}
    StrCpy $2 $0 1 1
    StrCpy $3 $0 1 2
    StrCpy $4 $0 2
    ${If} $2 == ":"
    ${AndIf} $3 == "\"
        ; C:\...
        StrCpy $5 3
    ${ElseIf} $4 == "\\"
        ; \\SERVIDOR\Tienda: a server and a share, neither of them empty, and no device path (\\?\, \\.\).
        StrCpy $5 2
        ${Do}
            StrCpy $2 $0 1 $5
            ${If} $2 == "\"
            ${OrIf} $2 == ""
                ${Break}
            ${EndIf}
            IntOp $5 $5 + 1
        ${Loop}
        StrCpy $3 $0 1 2
        IntOp $4 $5 + 1
        StrCpy $4 $0 1 $4
        ${If} $5 == 2
        ${OrIf} $2 == ""
        ${OrIf} $4 == ""
        ${OrIf} $4 == "\"
        ${OrIf} $3 == "?"
        ${OrIf} $3 == "."
            StrCpy $1 "relativa"
        ${EndIf}
        StrCpy $5 2
    ${Else}
        StrCpy $1 "relativa"
    ${EndIf}
    ${If} $1 != ""
        StrCpy $1 "Indique la carpeta de la tienda con su ruta completa, como C:\Tienda, D:\ o \\SERVIDOR\Tienda."
        Return
    ${EndIf}
    ; Beyond the drive's colon, no name of Windows holds any of these.
    StrLen $6 $0
    ${For} $7 $5 $6
        StrCpy $8 $0 1 $7
        ${If} $8 == ":"
        ${OrIf} $8 == "*"
        ${OrIf} $8 == "?"
        ${OrIf} $8 == "$\""
        ${OrIf} $8 == "<"
        ${OrIf} $8 == ">"
        ${OrIf} $8 == "|"
            StrCpy $1 'El nombre de la carpeta de la tienda no puede llevar ninguno de estos signos: : * ? " < > |'
            Return
        ${EndIf}
    ${Next}
    System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r2, p 0) i .r3'
    ${If} $3 == 0
    ${OrIf} $3 >= ${NSIS_MAX_STRLEN}
        StrCpy $1 "La carpeta de la tienda no es válida: $0"
        Return
    ${EndIf}
    StrCpy $0 $2
    ${Do}
        StrCpy $2 $0 "" -1
        StrLen $3 $0
        ${If} $2 != "\"
        ${OrIf} $3 <= 3
            ${Break}
        ${EndIf}
        StrCpy $0 $0 -1
    ${Loop}
FunctionEnd

; 1 in $0 when the folder $1 lies inside the folder $2, which ends in a backslash only at a drive's root.
Function IsInside
    StrCpy $3 $2 "" -1
    ${If} $3 != "\"
        StrCpy $2 "$2\"
    ${EndIf}
    StrLen $3 $2
    StrCpy $3 $1 $3
    ${If} $3 == $2
        StrCpy $0 1
    ${Else}
        StrCpy $0 0
    ${EndIf}
FunctionEnd

; What is wrong with the shop folder chosen, in $R9, or "" when it will do. $Shop and $INSTDIR are then
; as FullFolder gives them.
Function CheckShop
    StrCpy $R9 ""
    ${If} $Shop == ""
        StrCpy $R9 "Indique la carpeta de la tienda."
        Return
    ${EndIf}
    StrCpy $0 $Shop
    Call FullFolder
    ${If} $1 != ""
        StrCpy $R9 $1
        Return
    ${EndIf}
    StrCpy $Shop $0
    StrCpy $0 $Shop "" -1
    ${If} $0 == "\"
        StrCpy $ShopAtRoot 1
    ${Else}
        StrCpy $ShopAtRoot 0
    ${EndIf}
    StrCpy $0 $INSTDIR
    Call FullFolder
    ${If} $1 == ""
        StrCpy $INSTDIR $0
    ${EndIf}

    ; A user who is no administrator cannot write in the program's folder, which goes with the program; a
    ; program inside the shop's folder would be copied, moved and restored with the shop.
    StrCpy $1 $Shop
    StrCpy $2 $INSTDIR
    Call IsInside
    StrCpy $R8 $0
    StrCpy $1 $INSTDIR
    StrCpy $2 $Shop
    Call IsInside
    ${If} $Shop == $INSTDIR
        StrCpy $R9 "La tienda no puede estar en la misma carpeta que el programa."
    ${ElseIf} $R8 == 1
        StrCpy $R9 "La tienda no puede estar dentro de la carpeta del programa ($INSTDIR). Elija una carpeta fuera de ella, como C:\Tienda."
    ${ElseIf} $0 == 1
        StrCpy $R9 "La tienda no puede estar en $Shop, porque la carpeta del programa ($INSTDIR) quedaría dentro de ella. Elija otra carpeta para la tienda, como C:\Tienda."
    ${ElseIf} $Join == 1
        ${IfNot} ${FileExists} "$Shop\${SHOP_FILE}"
            StrCpy $R9 "En $Shop no hay ninguna tienda de Tarvelo."
        ${EndIf}
    ${ElseIf} ${FileExists} "$Shop\${SHOP_FILE}"
        StrCpy $R9 "En $Shop ya hay una tienda. Para trabajar con ella, elija $\"Unirse a una tienda que ya existe$\"."
    ${EndIf}
FunctionEnd

Function ShopPage
    !insertmacro MUI_HEADER_TEXT "Carpeta de la tienda" "Dónde guarda Tarvelo los datos de la tienda."
    nsDialogs::Create 1018
    Pop $0
    ${If} $0 == error
        Abort
    ${EndIf}
    ${NSD_CreateRadioButton} 0 0 100% 12u "Crear una tienda nueva"
    Pop $NewChoice
    ${NSD_CreateRadioButton} 0 16u 100% 12u "Unirse a una tienda que ya existe (otro puesto sobre una carpeta compartida)"
    Pop $JoinChoice
    ${NSD_CreateLabel} 0 40u 100% 10u "Carpeta de la tienda:"
    Pop $0
    ${NSD_CreateDirRequest} 0 52u 78% 13u "$Shop"
    Pop $ShopEdit
    ${NSD_CreateBrowseButton} 80% 51u 20% 15u "Examinar..."
    Pop $0
    ${NSD_OnClick} $0 BrowseShop
    ${NSD_CreateLabel} 0 76u 100% 50u "Una tienda nueva empieza con el usuario ADMIN y la contraseña ADMIN (o la que diga la variable TARVELO_CLAVE_INICIAL): cámbiela nada más entrar, en Fichas > Empleados.$\r$\n$\r$\nAl unirse a una tienda que ya existe, el instalador no cambia nada en su carpeta."
    Pop $0
    ${If} $Join == 1
        ${NSD_Check} $JoinChoice
    ${Else}
        ${NSD_Check} $NewChoice
    ${EndIf}
    ; A path typed at once goes into the box, in place of the proposed one, and presses no button.
    ${NSD_SetFocus} $ShopEdit
    ${NSD_Edit_SetSel} $ShopEdit 0 -1
    nsDialogs::Show
FunctionEnd

Function BrowseShop
    ${NSD_GetText} $ShopEdit $0
    nsDialogs::SelectFolderDialog "Carpeta de la tienda" $0
    Pop $0
    ${If} $0 != error
        ${NSD_SetText} $ShopEdit $0
    ${EndIf}
FunctionEnd

Function ShopPageLeave
    ${NSD_GetText} $ShopEdit $Shop
    ${NSD_GetState} $JoinChoice $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Join 1
    ${Else}
        StrCpy $Join 0
    ${EndIf}
    Call CheckShop
    ${If} $R9 != ""
        MessageBox MB_ICONEXCLAMATION $R9
        Abort
    ${EndIf}
FunctionEnd

; Stops the installation with a message, or silently with an exit code.
!macro Fail code text
    ${If} ${Silent}
        SetErrorLevel ${code}
    ${Else}
        MessageBox MB_ICONSTOP "${text}"
    ${EndIf}
    DetailPrint "${text}"
    Abort
!macroend

; The working folder of the shortcut ${lnk} made a moment ago, set again to the shop's folder: CreateShortCut
; takes the output folder, which drops the backslash of a drive's root, and "D:" alone is not "D:\".
!macro StartInShop lnk
    ${If} $ShopAtRoot == 1
        System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r0'
        ${If} $0 == 0
            ; IShellLinkW: 0 QueryInterface, 2 Release, 9 SetWorkingDirectory; IPersistFile: 5 Load, 6 Save.
            System::Call '$1->0(g "{0000010b-0000-0000-C000-000000000046}", *p .r2) i .r0'
            ${If} $0 == 0
                System::Call '$2->5(w "${lnk}", i 2) i .r0'
                ${If} $0 == 0
                    System::Call '$1->9(w "$Shop") i .r0'
                    System::Call '$2->6(p 0, i 1) i .r0'
                ${EndIf}
                System::Call '$2->2()'
            ${EndIf}
            System::Call '$1->2()'
        ${EndIf}
    ${EndIf}
!macroend

; The program's files, those and no others, and the folders that this installation made for them.
Function RemoveProgram
    ; No folder can go while it is the current one.
    SetOutPath "$TEMP"
!include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\desinstalar.exe"
    ${If} $MadeFolder != ""
        StrCpy $0 $INSTDIR
        ${Do}
            RMDir $0
            ${If} $0 == $MadeFolder
                ${Break}
            ${EndIf}
            ${GetParent} $0 $0
        ${LoopUntil} $0 == ""
    ${EndIf}
FunctionEnd

; A failure after the copying has begun takes the program away again, unless it replaced an installed one,
; which stays installed as it was: its uninstaller, shortcuts and entry are still there.
Function .onInstFailed
    ; Which file could not be written, NSIS has said already.
    ${If} $Stage == "copia"
        SetErrorLevel 4
    ${EndIf}
    ${If} $Stage != ""
    ${AndIf} $Reinstall == 0
        Call RemoveProgram
    ${EndIf}
FunctionEnd

Section
    SetShellVarContext all
    Call CheckShop
    ${If} $R9 != ""
        !insertmacro Fail 2 $R9
    ${EndIf}

    ${If} ${FileExists} "$INSTDIR\desinstalar.exe"
        StrCpy $Reinstall 1
    ${Else}
        StrCpy $Reinstall 0
    ${EndIf}
    StrCpy $MadeFolder ""
    StrCpy $0 $INSTDIR
    ${DoUntil} ${FileExists} "$0\*.*"
        StrCpy $MadeFolder $0
        ${GetParent} $0 $0
    ${LoopUntil} $0 == ""
    StrCpy $Stage "copia"
    SetOutPath "$INSTDIR"
    File /r "${PROGRAM}\*.*"
    WriteUninstaller "$INSTDIR\desinstalar.exe"

    StrCpy $Stage "tienda"
    ${If} $Join == 0
        DetailPrint "Creando la tienda en $Shop"
        ; Backslashes before a quote are halved as a program reads its command line: a drive's root
        ; goes as "D:\\".
        ${If} $ShopAtRoot == 1
            StrCpy $0 "$Shop\"
        ${Else}
            StrCpy $0 $Shop
        ${EndIf}
        nsExec::ExecToStack '"$INSTDIR\tarvelo-setup.exe" "$0"'
        Pop $0
        Pop $1
        ${If} $0 != 0
            !insertmacro Fail 3 "No se pudo crear la tienda en $Shop.$\r$\n$\r$\n$1"
        ${EndIf}
    ${EndIf}
    StrCpy $Stage ""

    ; A shortcut's working folder is the output folder when it is made: the shop's.
    SetOutPath "$Shop"
    CreateDirectory "$SMPROGRAMS\Tarvelo"
    CreateShortCut "$SMPROGRAMS\Tarvelo\Tarvelo.lnk" "$INSTDIR\tarvelo.exe"
    !insertmacro StartInShop "$SMPROGRAMS\Tarvelo\Tarvelo.lnk"
    CreateShortCut "$DESKTOP\Tarvelo.lnk" "$INSTDIR\tarvelo.exe"
    !insertmacro StartInShop "$DESKTOP\Tarvelo.lnk"
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Tarvelo\Desinstalar Tarvelo.lnk" "$INSTDIR\desinstalar.exe"
    CreateShortCut "$SMPROGRAMS\Tarvelo\Guía de la tienda.lnk" "$INSTDIR\guia.html"

    WriteRegStr HKLM "Software\Tarvelo" "Tienda" "$Shop"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarvelo"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvelo.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function StartTarvelo
    SetOutPath "$Shop"
    System::Call 'kernel32::SetCurrentDirectoryW(w "$Shop")'
    Exec '"$INSTDIR\tarvelo.exe"'
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

; The program's own files, one by one: whatever else is in its folder, a shop's data above all, stays.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tarvelo\Tarvelo.lnk"
    Delete "$SMPROGRAMS\Tarvelo\Desinstalar Tarvelo.lnk"
    Delete "$SMPROGRAMS\Tarvelo\Guía de la tienda.lnk"
    RMDir "$SMPROGRAMS\Tarvelo"
    Delete "$DESKTOP\Tarvelo.lnk"
!include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\desinstalar.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "Software\Tarvelo"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
