{TRUE}
CREATE TABLE t (
  @IF(TRUE, 'id' + CR + ', name', '')
{FALSE}
hidden %nosuchvariable%
{1 = 1}
  -- %INTTOSTR(FAKT(5))% %C2%
)
