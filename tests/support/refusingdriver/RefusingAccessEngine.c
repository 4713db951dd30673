/* An Access driver that loads and refuses every file, as the Access Database Engine's versions from 2013 on
 * refuse Jet 3's: a library for the host's ODBC driver manager, to which Wine's ODBC hands every call. It has
 * only what the driver manager calls on the way to a refused connection, and that manager's types for a
 * 64-bit host, so that it needs no headers of its own. */

#include <stdlib.h>
#include <string.h>

typedef short SQLRETURN;
typedef short SQLSMALLINT;
typedef unsigned short SQLUSMALLINT;
typedef int SQLINTEGER;
typedef unsigned char SQLCHAR;
typedef void* SQLHANDLE;

enum { SQL_SUCCESS = 0, SQL_ERROR = -1, SQL_NO_DATA = 100 };
enum { SQL_HANDLE_ENV = 1, SQL_HANDLE_DBC = 2 };

/* What the engine says of such a file. */
static const char kState[] = "HY000";
static const char kRefusal[] =
    "[Access Database Engine] Cannot open a database created with a previous version "
    "of your application.";

/* An environment or a connection: whether it has been refused. */
struct Handle {
    int refused;
};

SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output)
{
    (void)input;
    if (type != SQL_HANDLE_ENV && type != SQL_HANDLE_DBC)
        return SQL_ERROR;
    *output = calloc(1, sizeof(struct Handle));
    return *output ? SQL_SUCCESS : SQL_ERROR;
}

SQLRETURN SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle)
{
    (void)type;
    free(handle);
    return SQL_SUCCESS;
}

SQLRETURN SQLDriverConnect(SQLHANDLE connection, SQLHANDLE window, SQLCHAR* text, SQLSMALLINT length,
                           SQLCHAR* completed, SQLSMALLINT room, SQLSMALLINT* completedLength,
                           SQLUSMALLINT completion)
{
    (void)window, (void)text, (void)length, (void)completed, (void)room, (void)completedLength,
        (void)completion;
    ((struct Handle*)connection)->refused = 1;
    return SQL_ERROR;
}

SQLRETURN SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state,
                        SQLINTEGER* native, SQLCHAR* text, SQLSMALLINT room, SQLSMALLINT* length)
{
    if (type != SQL_HANDLE_DBC || record != 1 || !((struct Handle*)handle)->refused)
        return SQL_NO_DATA;
    if (state)
        memcpy(state, kState, sizeof(kState));
    if (native)
        *native = -1028;
    if (length)
        *length = (SQLSMALLINT)strlen(kRefusal);
    if (text && room > 0) {
        strncpy((char*)text, kRefusal, (size_t)room - 1);
        text[room - 1] = '\0';
    }
    return SQL_SUCCESS;
}
